/*
 * Builds the dialog for the scoreboard window and its two lists from small factory functions, each
 * of which gets a reference into m_board. The constructor loads m_board, windowSection and
 * listSection lay out controls for its values, and "OK" stores the whole of it. The callbacks hold
 * those references for as long as the controls live, so the values in m_board must stay where they
 * are. Closing without "OK" drops the edits together with the form.
 */
#include "timing/ui/paramtab.h"

#include "library/office.h"
#include "library/texts.h"
#include "platform/ui/fields.h"
#include "timing/ui/swatch.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>

// Every control here edits, in place, the value that it is given.

namespace quendo {
namespace {

// The order is that of the widths in BoardList, since widthFields puts the caption and the width
// of the same position on one line.
constexpr std::array columnCaptions{"1 - Pořadí", "2 - St. číslo", "3 - Jméno ",
                                    "4 - TJ",     "5 - Čas kola",  "6 - Celkový čas"};

TextField *numberField(const QString &name, int &number)
{
    auto *field = new TextField(Input::digits(4));
    field->setObjectName("lnTab" + name);
    field->setValue(number);
    // The callback keeps the reference after this function returns, so number has to be a value
    // that lives on, such as a member of m_board, and not a local.
    field->onEdited([&number](const Value &value) { number = valueAs<int>(value); });
    return field;
}

bool isConfirmed(QDialog &picker)
{
    // exec would make the picker block the whole application if no modality were set; this way it
    // blocks only its parent window and that window's own parents.
    picker.setWindowModality(Qt::WindowModal);
    return picker.exec() == QDialog::Accepted;
}

QLayout *colourChoice(const QString &name, int &number)
{
    auto *swatch = new Swatch("shTab" + name);
    swatch->setMinimumWidth(swatch->fontMetrics().horizontalAdvance("000000"));
    swatch->setColour(colourOf(number));

    const auto change = [swatch, &number] {
        QColorDialog picker(colourOf(number), swatch->window());
        if (isConfirmed(picker))
            number = colourNumber(picker.selectedColor());
        // Set from number rather than from the picked colour, so the swatch shows the value that
        // will be stored, and after a cancel the old one.
        swatch->setColour(colourOf(number));
    };
    return row({swatch, new Button("Změnit", "cmdTab" + name, change), stretch});
}

// Joins the four font values with commas, for example "Serif,12,BI,0".
QString fontDescription(const BoardList &list)
{
    return QStringList{list.fontname, QString::number(list.fontsize), list.fontstyle,
                       QString::number(list.fontchar)}
        .join(u',');
}

/// The style is "B" for bold, "I" for italic, both, or "N". The picker knows no character sets.
void pickFont(QWidget *parent, BoardList &list)
{
    QFont font(list.fontname, list.fontsize);
    font.setBold(list.fontstyle.contains(u'B'));
    font.setItalic(list.fontstyle.contains(u'I'));
    const QFontInfo installed(font); // the picker finds a font only under its own untranslated names
    QFontDialog picker(QFontDatabase::font(installed.family(), installed.styleName(), list.fontsize), parent);
    // A cancelled picker leaves all the font values untouched.
    if (!isConfirmed(picker))
        return;
    font = picker.selectedFont();
    list.fontname = font.family();
    list.fontsize = font.pointSize();
    // bold() holds for weights above medium, so a demi-bold choice is kept as "B" and comes back
    // as plain bold. The character set in fontchar keeps its value.
    list.fontstyle = font.bold() ? (font.italic() ? "BI" : "B") : (font.italic() ? "I" : "N");
}

QLayout *fontChoice(const QString &name, BoardList &list)
{
    QLabel *description = label(fontDescription(list));
    const auto change = [description, &list] {
        pickFont(description->window(), list);
        description->setText(fontDescription(list));
    };
    return row({new Button("Změnit", "cmdTab" + name + "Font", change), {description, 1}});
}

QLayout *widthFields(const QString &name, BoardList &list)
{
    auto *table = new QGridLayout;
    table->addWidget(label("Šířka sloupců:"), 0, 0);
    for (int line = 1; const char *caption : columnCaptions)
        table->addWidget(label(caption), line++, 0);
    for (int kz = 1; kz <= 2; ++kz) {
        table->addWidget(label(QString("Kolo %1").arg(kz)), 0, kz);
        // line is used twice within one statement, for the key and for the position, so it is
        // advanced separately afterwards.
        for (int line = 1; int &width : list.widths[kz - 1]) {
            table->addWidget(numberField(columnWidthKey(name + QString::number(kz), line), width), line, kz);
            ++line;
        }
    }
    // The columns in use are 0 to 2, so the stretch goes to the empty column 3 and keeps the
    // fields together on the left.
    table->setColumnStretch(table->columnCount(), 1);
    return table;
}

QWidget *windowSection(BoardWindow &window)
{
    const auto field = [](const QString &caption, const QString &name, int &number) {
        TextField *box = numberField(name, number);
        return row({label(caption, box), box, stretch});
    };
    auto *section = new QGroupBox("Okno tabule");
    section->setLayout(
        row({field("Pozice vlevo", "Left", window.left), field("Pozice shora:", "Top", window.top),
             field("Šířka:", "Width", window.width), field("Výška:", "Height", window.height),
             label("Barva pozadí:"), colourChoice("Back", window.back)}));
    return section;
}

// The name is a prefix that keeps the object names of the two lists apart: "Qlf" gives
// "lnTabQlfCount" for the number field and "shTabQlfBack" for the swatch.
QWidget *listSection(const QString &caption, const QString &name, BoardList &list)
{
    auto *fields = new QFormLayout;
    fields->addRow("Počet závodníků:", numberField(name + "Count", list.count));
    fields->addRow("Pozice v okně vlevo:", numberField(name + "Left", list.left));
    fields->addRow("Pozice v okně shora:", numberField(name + "Top", list.top));
    fields->addRow("Šířka:", numberField(name + "Width", list.width));
    fields->addRow("Výška:", numberField(name + "Height", list.height));
    fields->addRow("Rozestup řádků:", numberField(name + "RowHgt", list.rowhgt));
    fields->addRow("Barva pozadí:", colourChoice(name + "Back", list.back));
    fields->addRow("Barva textu:", colourChoice(name + "Fore", list.fore));
    fields->addRow("Písmo:", fontChoice(name, list));

    auto *section = new QGroupBox(caption);
    section->setLayout(column({fields, widthFields(name, list), stretch}));
    return section;
}

} // namespace

Paramtab::Paramtab(Office &office, QWidget *parent)
    : Form("Zadání parametrů tabule", parent)
    , m_board(BoardSettings::forDialog(office.settings()))
{
    // Storing comes first: if it throws, accept is not reached and the dialog keeps the edits.
    auto *ok = new Button("OK", [this, &office] {
        m_board.store(office);
        accept();
    });
    setLayout(column({windowSection(m_board.window),
                      row({listSection("Dojezdy do cíle:", "Qlf", m_board.finishers),
                           listSection("Pořadí v cíli:", "Por", m_board.ranking)}),
                      row({stretch, ok, backButton()})}));
    ok->setDefault(true);
    // Ties the window to the layout's size hint, so it follows a font description that becomes
    // longer or shorter and cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // With CustomizeWindowHint, only the hints listed are asked for, here a title and a close
    // button. Changing flags hides a visible window, so this belongs before the first show.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

} // namespace quendo
