/*
 * Window for editing the cup points by place. The table editor shows the rows; adding and deleting
 * change the data first and then hand the result to its refresh(), so that the grid follows.
 */
#include "preparation/ui/body.h"

#include "preparation/reference_data.h"

#include <QBoxLayout>
#include <QLabel>

namespace quendo {
namespace {

const ListClass grdPohar{.columns = {Column{"misto", "Umístění"}.editable(Input::digits(4)).growing(),
                                     Column{"body", "Body"}.editable(Input::digits(4)).growing()}};

} // namespace

Body::Body(Office &office, QWidget *parent)
    : Form("Správa pohárových bodů", parent)
    , m_office(office)
    , m_places(grdPohar, office, cupPointsByPlace)
{
    // Appending within the grid and pressing the button take the same path.
    m_places.list()->onAppend([this] { add(); });
    setLayout(column({
        heading("Přiřazení umístění a pohárových bodů"),
        {m_places.list(), 1},
        row({new Button("Přidat body", [this] { add(); }),
             new Button("Smazat body", [this] { deleteCurrent(); }), stretch, backButton()}),
    }));
    m_places.refresh();
    resize(sizeHint().expandedTo({340, 520}));
}

void Body::add()
{
    m_places.refresh(addCupPoints(m_office.db()));
    Grid *list = m_places.list();
    // Moves to the first column of the current row, so that typing can start with the place.
    list->setCurrentIndex(list->currentIndex().siblingAtColumn(0));
    list->setFocus();
}

void Body::deleteCurrent()
{
    if (const auto place = m_places.current())
        m_places.refresh(deleteCupPoints(m_office, *place));
}

} // namespace quendo
