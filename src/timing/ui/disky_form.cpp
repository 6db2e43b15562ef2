/*
 * Edits the day's disqualifications in a grid and turns them into results when the operator
 * confirms. Each edit, addition or removal first goes to the database; refresh() then reads m_rows
 * and the grid anew, so both show what is stored. Cell checks and notices run between these steps,
 * and confirmAll() ends the dialog.
 */
#include "timing/ui/disky_form.h"

#include "library/office.h"
#include "library/texts.h"
#include "lists/disqualification_lists.h"
#include "lists/grid.h"
#include "platform/ui/messages.h"
#include "timing/disqualifications.h"

#include <QBoxLayout>
#include <QHeaderView>

namespace quendo {
namespace {

constexpr std::chrono::seconds noticeDuration(2000);

} // namespace

DiskyForm::DiskyForm(Office &office, RunKey run, QWidget *parent)
    : Form("Záznam nových diskvalifikací", parent)
    , m_office(office)
    , m_run(run)
    , m_list(new Grid(grdDisky, office))
{
    constexpr int rowsInView = 20;
    standInTaskBar();
    m_list->setMinimumHeight(rowsInView * m_list->verticalHeader()->defaultSectionSize());
    setLayout(column({m_list, row({new Button("Přidat diskvalifikaci", [this] { add(); }),
                                   new Button("Vymazat diskvalifikaci", [this] { remove(); }), stretch,
                                   new Button("Potvrdit diskvalifikace ", [this] { confirmAll(); }),
                                   backButton("Zpět (nepotvrdí diskvalifikace)")})}));

    // Fields that do not name a competitor can be edited in every row. Those that do are open only
    // in a row present in m_rows that was not confirmed earlier, so a confirmed disqualification
    // cannot be moved to somebody else.
    m_list->setEditableWhen([this](int row, const QString &field) {
        return !namesCompetitor(field)
               || (row < std::ssize(m_rows) && m_rows[row].jizbyla != ConfirmedEarlier);
    });
    m_list->onEdited(std::bind_front(&DiskyForm::edit, this));
    m_list->onAppend([this] { add(); });
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &, const QModelIndex &previous) { remindOfCategory(previous); });

    // Comes before the first refresh(), which reads the Disky rows that the grid is to show.
    beginDisqualifications(office.db(), run);
    refresh();
}

void DiskyForm::closing()
{
    m_list->saveWidths();
}

void DiskyForm::refresh()
{
    m_rows = m_office.db().rows<Disky>();
    m_list->zap(m_rows);
}

void DiskyForm::edit(int row, const QString &field, const Value &value)
{
    const QString remark = editDisqualification(m_office.db(), m_run.race, m_rows[row], field, value);
    refresh();
    if (!remark.isEmpty())
        showNotice(this, remark, noticeDuration);
}

void DiskyForm::remindOfCategory(const QModelIndex &cellLeft)
{
    // The index is invalid when no cell was current before. Its row can also lie past the end once
    // refresh() has shortened m_rows: with two rows left, leaving row 2 stops here.
    if (!cellLeft.isValid() || cellLeft.row() >= std::ssize(m_rows)
        || grdDisky.columns[cellLeft.column()].field != u"kat")
        return;
    // The grid may show the rows in another order, so order() turns the row on the screen into an
    // index of m_rows.
    if (awaitsCategory(m_rows[m_list->order()[cellLeft.row()]]))
        showNotice(this, categoryNeeded, noticeDuration);
}

void DiskyForm::add()
{
    // The new row starts from the gate report of the current one, or from an empty report if the
    // list has no current row.
    const auto current = currentOf(*m_list, m_rows);
    addDisqualification(m_office.db(), current ? GateReport::in(*current) : GateReport());
    refresh();
    m_list->setCurrentRow(m_list->rowCount() - 1);
    m_list->setCurrentIndex(m_list->currentIndex().siblingAtColumn(0));
    m_list->setFocus();
}

void DiskyForm::remove()
{
    if (const auto current = currentOf(*m_list, m_rows)) {
        removeDisqualification(m_office.db(), *current);
        refresh();
        m_list->standOnFirst();
    }
}

void DiskyForm::confirmAll()
{
    QStringList unwritten;
    for (const Disky &row : confirmDisqualifications(m_office.db(), m_run.kz))
        unwritten.append(
            QString("%1 %2 (%3)").arg(QString::number(row.startc), celejm(row.jmeno, row.prijmeni), row.kat));
    if (!unwritten.isEmpty()) {
        warn(
            this,
            QString("Tito závodníci nemají záznam %1. kola, a proto nebyli diskvalifikováni:\n").arg(m_run.kz)
                + unwritten.join(u'\n'),
            "Některé diskvalifikace nebyly zapsány");
    }
    // Reached with or without the warning: rows that could not be written do not keep the form
    // open.
    accept();
}

} // namespace quendo
