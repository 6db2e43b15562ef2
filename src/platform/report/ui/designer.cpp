/*
 * Builds the window around one shared FormDraft: a view and a panel refer to it, and the buttons
 * edit it through FormDraft::change(), which records undo steps. The draft's signals then bring
 * the buttons up to date. The history's clean state decides whether the title is marked as
 * modified and whether leaving asks a question; save() sets that state once the file is written.
 */
#include "platform/report/ui/designer.h"

#include "platform/files.h"
#include "platform/report/form_file.h"
#include "platform/report/ui/band_view.h"
#include "platform/report/ui/field_picker.h"
#include "platform/report/ui/preview.h"
#include "platform/report/ui/selection_panel.h"
#include "platform/ui/file_picker.h"
#include "platform/ui/messages.h"

#include <QBoxLayout>
#include <QScreen>

namespace quendo {
namespace {

constexpr auto title = "Návrh sestavy";

QLabel *instructions()
{
    QLabel *text =
        label("Prvek vyberete klepnutím, další s klávesou Ctrl. Posouvá se tažením nebo šipkami, velikost "
              "se mění za modré úchyty, výška pásu za jeho spodní okraj. Nový prvek se vloží do modře "
              "označeného pásu.\n\nMísto ‹údaje› se vytiskne jeho hodnota. Bledé prvky se s těmito "
              "daty netisknou.");
    text->setWordWrap(true);
    return text;
}

} // namespace

// The draft is declared before the view and the panel, so it exists when they take their reference
// to it.
Designer::Designer(QWidget *parent, const QDir &folder, const QString &path, FieldCatalog catalog)
    : Form(QString("%1 - %2[*]").arg(title, QFileInfo(path).fileName()), parent)
    , m_folder(folder)
    , m_path(path)
    , m_draft(loadForm(folder, path), std::move(catalog))
    , m_view(new BandView(m_draft))
    , m_panel(new SelectionPanel(m_draft))
{
    // Qt shows the "[*]" in the title as a modified mark while setWindowModified() is true, so
    // undoing back to the saved state removes the mark again.
    connect(&m_draft.history(), &QUndoStack::cleanChanged, this,
            [this](bool isClean) { setWindowModified(!isClean); });
    QLayout *commands = row({stretch, button("Náhled", Qt::CTRL | Qt::Key_P, [this] { preview(); }),
                             button("Uložit", QKeySequence::Save, [this] { save(); }), backButton()});
    QLabel *help = instructions();
    help->setFixedWidth(m_panel->sizeHint().width());
    setLayout(column({tools(), {row({{m_view, 1}, column({m_panel, help, stretch})}), 1}, commands}));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1300, screen()->availableSize().height() * 9 / 10);
    m_view->setFocus();
}

// The history is disconnected last: a QUndoStack clears itself when destroyed, and its signals
// would otherwise reach a window whose own part is already gone.
Designer::~Designer()
{
    // They look at the draft, which goes before the window's children would.
    delete m_panel;
    delete m_view;
    m_draft.history().disconnect();
}

void Designer::done(int result)
{
    // commitEdits() comes first so that whatever it still puts into the draft counts when
    // mayLeave() looks at the history. If either returns false, the window stays open.
    if (commitEdits(this) && mayLeave())
        Form::done(result);
}

QLayout *Designer::tools()
{
    QUndoStack *history = &m_draft.history();
    Button *undo = button("Vrátit změnu", QKeySequence::Undo, [history] { history->undo(); });
    Button *redo = button("Provést znovu", QKeySequence::Redo, [history] { history->redo(); });
    auto *remove = new Button("Smazat prvek", [this] {
        // The exchange empties the selection as the items go, so no index of a removed item stays
        // selected.
        m_draft.change([](Band &band, ItemSet &items) { removeItems(band, std::exchange(items, {})); });
    });
    // The signals below report changes only, and a new draft has neither history nor selected
    // items, so the buttons must start disabled.
    for (Button *idle : {undo, redo, remove})
        idle->setEnabled(false);
    connect(history, &QUndoStack::canUndoChanged, undo, &Button::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, redo, &Button::setEnabled);
    connect(&m_draft, &FormDraft::changed, remove,
            [this, remove] { remove->setEnabled(!m_draft.selection().items.empty()); });

    // add() gives the focus to the view, so editText() has to follow it to let the user type over
    // the new text.
    const auto addText = [this] {
        add(newText("Nový text"));
        m_panel->editText();
    };
    return row({label("Přidat:"), new Button("Text", addText), new Button("Údaj…", [this] { addField(); }),
                new Button("Obrázek…", [this] { addPicture(); }),
                new Button("Čáru", [this] { add(newLine()); }),
                new Button("Rámeček", [this] { add(newBox()); }), stretch, remove, undo, redo});
}

Button *Designer::button(const QString &caption, const QKeySequence &keys, std::function<void()> action)
{
    auto *made = new Button(caption, std::move(action));
    made->setShortcut(keys);
    made->setToolTip(keys.toString(QKeySequence::NativeText));
    return made;
}

void Designer::add(const ReportItem &item)
{
    // The new item becomes the whole selection, so the panel shows it at once and undo brings back
    // the earlier selection.
    m_draft.change([&](Band &band, ItemSet &selected) { selected = {addItem(band, item, m_draft.width())}; });
    m_view->setFocus();
}

void Designer::addField()
{
    if (const auto field = FieldPicker::ask(this, m_draft.catalog().offers(m_draft.section())))
        add(newText(*field));
}

void Designer::addPicture()
{
    if (const auto path =
            pickFile(this, m_folder, {"Obrázek", {"png", "jpg", "jpeg", "gif", "bmp"}, "Vyberte obrázek"}))
        add(newPicture(*path));
}

void Designer::preview()
{
    // Preview keeps a reference to this temporary Report. That works because show() returns after
    // the window has closed, within the same statement.
    Preview::show(this, Report(form(), m_draft.catalog().data()), QFileInfo(m_path).fileName(), m_folder);
}

bool Designer::save()
{
    try {
        // Built just to see whether it throws. On a Failure the user decides, and a refusal
        // returns before the file is touched.
        const Report trial(form(), m_draft.catalog().data());
    } catch (const Failure &fault) {
        if (!confirm(this, fault.text() + "\n\nTakto sestavu nelze vytisknout. Přesto ji uložit ?",
                     fault.title()))
            return false;
    }
    // If writing throws, setClean() is not reached and the form still counts as changed.
    writeFile(m_path, writeForm(form()));
    m_draft.history().setClean();
    return true;
}

bool Designer::mayLeave()
{
    if (m_draft.history().isClean())
        return true;
    const auto answer =
        showMessage(this, {"Uložit změny sestavy ?", title, QMessageBox::Question,
                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes});
    // Stays false if save() throws or the user declines to store an unprintable form, so the
    // window stays open. Cancel ends the same way, while No leaves without saving.
    bool isSaved = false;
    if (answer == QMessageBox::Yes)
        attempt(this, [&] { isSaved = save(); });
    return isSaved || answer == QMessageBox::No;
}

} // namespace quendo
