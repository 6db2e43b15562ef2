#pragma once

#include "lists/grid.h"

namespace quendo {

/// The raw lines of a run, with the newest of them in view.
class RawLineGrid : public Grid
{
    Q_OBJECT

public:
    RawLineGrid(const QString &settingsPrefix, Office &office);

    /// The number of the line on which the list stands.
    std::optional<qint64> currentLine() const;
    /// Stands twenty rows before the end, so that they all show.
    void standBeforeNewest();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void bringNewestIntoView();
};

} // namespace quendo
