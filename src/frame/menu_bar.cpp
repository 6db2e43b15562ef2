/*
 * Builds the menus from a constant table in which a row names a panel and a button on it. The
 * constructor finds that button in the window and connects the menu action to its run(), so the
 * menu holds no commands of its own. It also notes what each menu and row needs, and refresh()
 * enables or disables them by the current selection.
 */
#include "frame/menu_bar.h"

#include "platform/ui/form.h"

namespace quendo {
namespace {

using enum MenuBar::Needs;

// A row left without `needs` has no condition of its own, though the menu it belongs to may have
// one.
struct Bar
{
    const char *prompt = nullptr;
    const char *panel = nullptr;
    const char *button = nullptr;
    MenuBar::Needs needs = Nothing;
    const char *shortcut = "";
};

// Its null prompt is what the constructor recognises it by.
constexpr Bar separator;

// `needs` applies to the menu as a whole. A menu that needs a race cannot be opened without one,
// so its rows need not repeat the condition.
struct Pad
{
    const char *title;
    MenuBar::Needs needs;
    std::vector<Bar> bars;
};

// Some prompts of "Výstupy" do not name the output that they run. Offices are used to them.
const Pad pads[] = {
    {"&Série závodů",
     Nothing,
     {
         {"Nová série závodů", "conSZ", "Command1"},
         {"Smazat sérii závodů", "conSZ", "Command2", Series},
         separator,
         {"Pre&zentace", "conSZ", "Command3", Series},
     }},
    {"&Závod",
     Nothing,
     {
         {"Nový závod", "conZav", "Command1", Series},
         {"Smazat závod", "conZav", "Command2", Race},
     }},
    {"&Navigátor",
     Race,
     {
         {"Příprava prvního kola", "conNavigace", "Command1"},
         {"První kolo - měření", "conNavigace", "Command2"},
         {"Příprava druhého kola", "conNavigace", "Command4"},
         {"Druhé kolo - měření", "conNavigace", "Command5"},
         separator,
         {"Parametry závodu", "conZav", "Command4"},
     }},
    {"&Výstupy",
     Race,
     {
         {"Seznam dle států", "conVystup", "Command1"},
         {"Seznam dle bodů", "conVystup", "Command3"},
         {"Startovní listina 1.kolo", "conVystup", "Command2"},
         {"Startovní listina dle oddílů", "conVystup", "Command9"},
         {"Výsledky po 1. kole", "conVystup", "Command7"},
         {"Startovní listina 2.kolo", "conVystup", "Command4"},
         {"Výsledky", "conVystup", "Command8"},
         {"Přirážka", "conVystup", "Command6"},
         separator,
         {"Export do XML", "conVystup", "Command5"},
         {"Odeslat výsledky zpracovateli", "conVystup", "Command11"},
         {"Odeslat výsledky do FIS", "conVystup", "Command10"},
     }},
    {"Servis",
     Nothing,
     {
         {"Správa kategorií", "conZav", "Command3"},
         {"Správa listin bodů", "conSZ", "Command4"},
         separator,
         {"Zálohovat\tCTRL+S", "conSystem", "Command10", Nothing, "Ctrl+S"},
         {"Obnovit ze zálohy", "conSystem", "Command11"},
         {"Nastavení záloh", "conSystem", "Command6"},
         separator,
         {"Ukončení programu", "conSystem", "Command1"},
     }},
};

} // namespace

MenuBar::MenuBar(QWidget *window)
    : QMenuBar(window)
{
    for (const Pad &pad : pads) {
        QMenu *menu = addMenu(pad.title);
        m_conditions.emplace_back(menu->menuAction(), pad.needs);
        for (const Bar &bar : pad.bars) {
            if (!bar.prompt) {
                menu->addSeparator();
                continue;
            }
            // The panel is looked up first because button names repeat: "Command1" is found in
            // conSZ as well as in conZav. Neither result is tested, so the names in the table must
            // match the object names that the panels and buttons set.
            auto *button = window->findChild<QWidget *>(bar.panel)->findChild<Button *>(bar.button);
            QAction *action = menu->addAction(bar.prompt, QKeySequence(bar.shortcut));
            connect(action, &QAction::triggered, button, &Button::run);
            m_conditions.emplace_back(action, bar.needs);
        }
    }
}

void MenuBar::refresh(const Selection &selection)
{
    // With a series selected but no race, rows that need nothing or a series are enabled, while
    // "Navigátor" and "Výstupy" are disabled as whole menus.
    for (const auto &[action, needs] : m_conditions)
        action->setEnabled(needs == Nothing
                           || (needs == Series ? selection.curSZ.has_value() : selection.curZav.has_value()));
}

} // namespace quendo
