#pragma once

#include "platform/report/ui/band_scene.h"

#include <QGraphicsView>

namespace quendo {

/// The draft at the width of the window, edited by the mouse and the keys: a click or a lasso selects,
/// Ctrl adds to the selection, a drag moves or resizes, the arrows move and with Shift resize, Del deletes.
class BandView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit BandView(FormDraft &draft);

    /// Where in the viewport a point of the selected band is shown.
    QPoint pixelOf(QPointF inSelectedBand) const;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Drag
    {
        BandScene::Hit hit;
        QPointF start;
        bool hasMoved = false; ///< further than a click may slip
    };

    void select(const BandScene::Hit &hit, bool toggles);
    void dragTo(QPoint pixel);
    void showSelection();

    FormDraft &m_draft;
    BandScene m_scene;
    std::optional<Drag> m_drag;
};

} // namespace quendo
