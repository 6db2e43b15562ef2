/*
 * Shows one tick box per race offered to a skier and writes a tick to the database as soon as it
 * is edited. zobrazprozavod() loads the offers and reuses the boxes already there, adding or
 * dropping some only at the end. The position of a box in `m_boxes` is thus its position in
 * `m_cuzavpre`, and its handler relies on that.
 */
#include "preparation/ui/race_panel.h"

#include "library/texts.h"
#include "platform/ui/fields.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace quendo {

RacePanel::RacePanel(Database &db, QWidget *predecessor)
    : m_db(db)
    , m_predecessor(predecessor)
    , m_code(heading({}))
    , m_boxColumn(new QVBoxLayout)
{
    setObjectName("conProZavod");
    auto *boxes = new QWidget;
    boxes->setLayout(column({m_boxColumn, stretch}));
    boxes->layout()->setContentsMargins({});
    m_boxColumn->setSpacing(0);
    QFont small;
    small.setPointSize(8);
    boxes->setFont(small);

    auto *scrolling = new QScrollArea;
    scrolling->setFrameShape(QFrame::NoFrame);
    scrolling->setFocusPolicy(Qt::NoFocus);
    scrolling->setWidgetResizable(true);
    scrolling->setWidget(boxes);
    for (QWidget *seeThrough : {boxes, scrolling->viewport()})
        seeThrough->setAutoFillBackground(false);
    // A fixed width keeps the boxes beside the code in place when the code is short or empty.
    m_code->setFixedWidth(m_code->fontMetrics().horizontalAdvance(QString(codeDigits + 1, u'0')));
    setLayout(row({column({m_code, stretch}), {scrolling, 1}}));
}

void RacePanel::zobrazprozavod(const Lyzari *skier)
{
    m_zobrazho = skier ? skier->kod : 0;
    m_cuzavpre = skier ? racesOfSkier(m_db, *skier) : std::vector<RaceOffer>();
    m_code->setText(skier ? rightAligned(m_zobrazho, 7) : QString());

    // The boxes that are there stay: the click that made a field store itself may be on its way to one.
    while (m_boxes.size() < m_cuzavpre.size())
        addBox();
    for (; m_boxes.size() > m_cuzavpre.size(); m_boxes.pop_back()) {
        // Removing the parent takes the box off the panel at once. The deletion waits for the
        // event loop, so that a handler of this box that is still running can finish.
        m_boxes.back()->setParent(nullptr);
        m_boxes.back()->deleteLater();
    }
    for (size_t index = 0; const RaceOffer &offer : m_cuzavpre) {
        m_boxes[index]->setText(offer.text);
        m_boxes[index++]->setValue(offer.isEntered);
    }
}

void RacePanel::addBox()
{
    // The handler keeps the index, not the race: it looks up race and skier when the box is
    // edited, so a reused box acts for the skier shown then.
    const size_t index = m_boxes.size();
    auto *box = new CheckField({});
    box->setObjectName("chk" + strn(qint64(index) + 1, 2));
    box->onEdited([this, index](const Value &ticked) {
        setEntered(m_db, m_cuzavpre.at(index).race, m_zobrazho, valueAs<bool>(ticked));
    });
    m_boxColumn->addWidget(box);
    // A child added to a parent that is already visible starts out hidden.
    box->show();
    // This has to come before the push_back(), or back() would be the new box itself. The first
    // box follows the predecessor, the third follows the second.
    setTabOrder(m_boxes.empty() ? m_predecessor : m_boxes.back(), box);
    m_boxes.push_back(box);
}

} // namespace quendo
