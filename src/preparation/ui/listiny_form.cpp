/*
 * Manages the installed points lists: shows them with their validity and number of competitors,
 * edits the values of the current one, imports new ones and deletes old ones. The three import
 * buttons differ in the file they ask for and the function that reads it; all of them end in
 * runImport(), which shows the wait message, refreshes the list and reports what was left out. A
 * TableEditor keeps the rows, the list and the detail fields together.
 */
#include "preparation/ui/listiny_form.h"

#include "platform/ui/file_picker.h"
#include "platform/ui/messages.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>

namespace quendo {
namespace {

constexpr auto doneTitle = "Akce ukončena";
constexpr auto listFilePrompt = "Vyberte soubor s listinou bodů";

const ListClass grdListiny{.columns = {Column{"nazev", "Název listiny"}.growing(),
                                       {"od", "Platnost od"},
                                       {"do", "Platnost do"},
                                       {"pocet", "Počet závodníků"}}};

/// A line of the table of values; its fields are named by putting a discipline into `fieldPattern`.
struct ValueLine
{
    const char *caption;
    // "z%1m" with the discipline "os" names the field "zosm".
    const char *fieldPattern;
    Input input;
};

// Each line is combined with each of the valueColumns, which makes 16 fields. A new line or column
// therefore needs matching fields in Listiny.
constexpr ValueLine valueLines[] = {{"Hodnota F", "f%1", Input::digits(4)},
                                    {"Max. hodnota", "max%1", Input::digits(4)},
                                    {"Z hodnota Muži", "z%1m", Input::decimal(3)},
                                    {"Z hodnota Ženy", "z%1w", Input::decimal(3)}};

constexpr std::pair<const char *, const char *> valueColumns[] = {
    {"Sjezd", "sj"}, {"Slalom", "sl"}, {"Obří slalom", "os"}, {"Super G", "so"}};

} // namespace

ListinyForm::ListinyForm(Office &office, QWidget *parent)
    : Form("Správa listin bodů", parent)
    , m_office(office)
    , m_lists(grdListiny, office, [](Database &db) { return db.rows<Listiny>(); })
{
    setLayout(column({
        heading("Instalované listiny bodů"),
        {m_lists.list(), 1},
        detailPanel(),
        row({new Button("Načíst listinu bodů", [this] { importPackage(); }),
             new Button(QString("Načíst formát ") + nationalFormatName, [this] { importNational(); }),
             new Button("Načíst formát FIS", [this] { importFis(); }),
             new Button("Smazat listinu bodů", [this] { deleteList(); }), stretch, backButton()}),
    }));
    // Done before the lists are first read, so that the table shows the refreshed counts.
    attempt(parent, [&] { refreshcount(office.db()); }); // a full disk must not keep the lists from view
    m_lists.refresh();
    resize(sizeHint().expandedTo({700, 480}));
}

QWidget *ListinyForm::detailPanel()
{
    auto *dates = new QGridLayout;
    for (int line = 1; const auto &[caption, field] :
                       {std::pair{"Platnost od ", "od"}, {"Platnost do ", "do"}, {"Uzávěrka", "uzaverka"}}) {
        TextField *date = m_lists.fields().text(field, Input::date());
        dates->addWidget(label(caption, date), line, 0);
        // The line advances only here, after the label has taken its place, so that both share one
        // line.
        dates->addWidget(date, line++, 1);
    }

    auto *panel = new QGroupBox("Informace o listině :");
    // The stretch above the dates pushes them down, level with the lower lines of the value table.
    panel->setLayout(
        column({m_lists.fields().text("nazev"), row({column({stretch, dates}), stretch, valueTable()})}));
    m_lists.setDetailPanel(panel);
    return panel;
}

QLayout *ListinyForm::valueTable()
{
    constexpr int columnWidth = 80;
    auto *table = new QGridLayout;
    for (int place = 1; const auto &[caption, discipline] : valueColumns)
        table->addWidget(label(caption), 0, place++, Qt::AlignHCenter);
    for (int line = 1; const ValueLine &values : valueLines) {
        table->addWidget(label(values.caption), line, 0);
        for (int place = 1; const auto &[caption, discipline] : valueColumns) {
            // The line gives the pattern and the kind of input, the column gives the discipline:
            // "max%1" and "sl" make "maxsl", four digits.
            TextField *field =
                m_lists.fields().text(QString(values.fieldPattern).arg(discipline), values.input);
            field->setMinimumWidth(columnWidth);
            table->addWidget(field, line, place++);
        }
        ++line;
    }
    return table;
}

std::optional<ListFile> ListinyForm::chooseFile(const QString &prompt, const QString &extension)
{
    // No path means that the user chose no file; the callers then stop without a message.
    const auto path = pickFile(this, m_office.folder(), {prompt, {extension}});
    return path ? std::optional(openListFile(*path)) : std::nullopt;
}

void ListinyForm::importPackage()
{
    const auto descriptor = chooseFile(listFilePrompt, "xml");
    if (!descriptor)
        return;
    // Holds a name only if the package seems to be installed already. The user is asked just in
    // that case, and a refusal imports nothing.
    const auto repeated = repeatedPackageName(m_office.db(), *descriptor);
    if (!repeated
        || confirm(this,
                   "Listina bodů : " + *repeated + " pravděpodobně v systému již existuje. Přesto nahrát  ?",
                   "Opravdu si přejete znovu nahrát listinu bodů"))
        runImport(importListPackage, *descriptor);
}

void ListinyForm::importNational()
{
    if (const auto file = chooseFile("Vyberte jeden ze souborů s listinou bodů", "csv"))
        runImport(importNationalList, *file);
}

void ListinyForm::importFis()
{
    if (const auto file = chooseFile(listFilePrompt, "csv"))
        runImport(importFisPair, *file);
}

void ListinyForm::runImport(Import importList, const ListFile &file)
{
    // The import runs inside a lambda so that the wait message is gone before the list is
    // refreshed and other messages open. It also disappears if the import throws, and then nothing
    // below runs.
    const ImportedList imported = [&] {
        const WaitMessage waiting(this, "Probíhá načítání listiny bodů ...");
        return importList(m_office, file);
    }();
    // Passes on the list just imported, so the editor knows which one the refresh is about.
    m_lists.refresh(imported.list);
    // Omissions do not make the import fail: each is shown as a warning, and the message of
    // success still follows.
    for (const QString &warning : imported.omissions.warnings())
        warn(this, warning);
    inform(this, "Listina bodů úspěšně načtena", doneTitle);
}

void ListinyForm::deleteList()
{
    // Without a current list nothing is asked or deleted.
    const auto list = m_lists.current();
    if (!list
        || !confirm(this, "Bude smazána listina bodů " + list->nazev + ". Pokračovat ?",
                    "Opravdu si přejete smazat listinu bodů"))
        return;
    deletePointsList(m_office, list->listina);
    m_lists.refresh();
    inform(this, "Listina bodů úspěšně smazána", doneTitle);
}

} // namespace quendo
