/*
 * Edits the report templates in a grid with a set of fields below it. Moving in the grid shows
 * that row in the fields, and an edited field goes through store(), which writes it to the
 * database and then reads the whole table again. The names of the user's forms, typed or picked,
 * first pass storeUserForm(), which keeps only a form that can be found. The grid is filled from
 * m_templates in the same order, so a position in the one serves as a row number in the other.
 */
#include "outputs/ui/reporty_form.h"

#include "lists/grid.h"
#include "outputs/field_captions.h"
#include "outputs/report_templates.h"
#include "platform/files.h"
#include "platform/report/ui/designer.h"
#include "platform/ui/file_picker.h"
#include "platform/ui/messages.h"

#include <QFormLayout>

namespace quendo {
namespace {

constexpr int idLength = 10;

const ListClass grdReporty{{},
                           {Column{"id", "Identifikátor"}, Column{"nazevcz", "Název sestavy (CZ)"}.growing(),
                            Column{"nazevgb", "Název sestavy (GB)"}.growing(),
                            Column{"status", "Řízení"}.centred()}};

} // namespace

ReportyForm::ReportyForm(QWidget *parent, OutputJob job)
    : Form("Správa sestav", parent)
    , m_job(job)
    , m_list(new Grid(grdReporty, job.office))
    , m_fields([this](const QString &field, const Value &value) { store(field, value); })
{
    setObjectName("reporty");
    setLayout(column(
        {heading("Instalované sestavy:", m_list), {m_list, 1}, details(), row({stretch, backButton()})}));
    resize(760, 640);
    connect(m_list, &Grid::moved, this, &ReportyForm::showCurrent);
    // Comes last because it fills both the grid and the fields, which details() has made by now.
    reload();
}

QLayout *ReportyForm::details()
{
    QPalette readOnlyLook;
    readOnlyLook.setBrush(QPalette::Base, readOnlyLook.window());

    auto *layout = new QFormLayout;
    layout->addRow("Identifikátor:", m_fields.text("id", Input::text(idLength)));
    layout->addRow("Název (CZ)", m_fields.text("nazevcz"));
    layout->addRow("Název (GB)", m_fields.text("nazevgb"));
    for (const auto &[caption, field] : {std::pair("Standardní sestava (GB)", "pathdefgb"),
                                         std::pair("Standardní sestava (CZ)", "pathdefcz")}) {
        TextField *standard = m_fields.text(field);
        standard->setReadOnly(true);
        standard->setFocusPolicy(Qt::ClickFocus); // its name can be copied
        standard->setPalette(readOnlyLook);
        layout->addRow(caption, standard);
    }
    addUserForm(*layout, "Uživatelská sestava (GB)", "pathuprgb");
    addUserForm(*layout, "Uživatelská sestava (CZ)", "pathuprcz");
    layout->addRow("Co tisknout :", m_fields.choice("status", {{"1 - textový report (QUENDO 2)", TextMode},
                                                               {"2 - grafický GB standard", StandardGb},
                                                               {"3- grafický CZ standard", StandardCz},
                                                               {"4 -grafický GB uživatelský", UserGb},
                                                               {"5 - grafický CZ uživatelský", UserCz}}));
    return layout;
}

void ReportyForm::addUserForm(QFormLayout &layout, const QString &caption, const QString &field)
{
    TextField *name = m_fields.text(field);
    name->onEdited([this, field](const Value &typed) { storeUserForm(field, displayText(typed)); });
    // The object names derive from the field: "pathuprgb" gives "pathuprgbVybrat" and
    // "pathuprgbZmenit".
    auto *pick = new Button("...", field + "Vybrat", [this, field] { pickUserForm(field); });
    // The text is read at the click, so the button follows whichever template is shown then.
    auto *edit = new Button("Změnit", field + "Zmenit", [this, name] { editUserForm(name->text()); });
    layout.addRow(label(caption, name), row({{name, 1}, pick, edit}));
}

void ReportyForm::reload()
{
    m_templates = reportTemplates(m_job.office.db());
    m_list->zap(m_templates);
    // The rowid identifies the template because its ID can be edited here, which may also change
    // its place. If the rowid is now found at index 3, row 3 becomes current; if it is not found,
    // no row is chosen here.
    const auto current = std::ranges::find(m_templates, m_current.rowid, &Reporty::rowid);
    if (current != m_templates.end())
        m_list->setCurrentRow(int(current - m_templates.begin()));
    // Called directly, so the fields show the newly read values even when the grid stays on the
    // same row.
    showCurrent();
}

void ReportyForm::showCurrent()
{
    // Without a current row the fields show a blank template.
    m_current = currentOf(*m_list, m_templates).value_or(Reporty());
    m_fields.show(m_current);
}

void ReportyForm::store(const QString &field, const Value &value)
{
    // If the change fails, the exception skips the reload and m_current keeps its former values.
    m_job.office.db().changeField(m_current, field, value);
    reload();
}

void ReportyForm::storeUserForm(const QString &field, const QString &name)
{
    const QString form = formFileName(name);
    // An empty name is not looked up: it is how the user clears the form.
    const bool isMissing = !form.isEmpty() && !locateForm(m_job.office.folder(), form);
    // A missing form is stored as blank, replacing the earlier name. The warning comes afterwards,
    // when the fields already show what was stored.
    store(field, isMissing ? QString() : form);
    if (isMissing)
        warn(this, "Soubor se sestavou neexistuje", "Neexistující soubor");
}

void ReportyForm::pickUserForm(const QString &field)
{
    const QDir &folder = m_job.office.folder();
    // Without a chosen file the stored name stays.
    if (const auto path =
            pickFile(this, folder, {"Soubor se sestavou", {"frx"}, "Vyberte soubor se sestavou"}))
        storeUserForm(field, pickedFormName(folder, *path));
}

void ReportyForm::editUserForm(const QString &name)
{
    // The form is looked up again, as the file may have gone since its name was stored, or the
    // field may be empty.
    const auto path = locateForm(m_job.office.folder(), name);
    if (!path)
        return warn(this, "Soubor nenalezen");
    refuseHeldInput(m_job.office.folder(), *path); // the designer would write it over too
    Designer(this, m_job.office.folder(), *path, fieldCatalog(m_job, m_current.id)).exec();
}

} // namespace quendo
