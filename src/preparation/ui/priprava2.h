/*
 * Adds to DrawForm a single panel for the second start order, a time text in the listed rows and
 * its own way of storing.
 */
#pragma once

#include "preparation/ui/draw_form.h"

namespace quendo {

/// The start order of run 2.
class Priprava2 : public DrawForm
{
    Q_OBJECT

public:
    Priprava2(Office &office, RaceKey race, QWidget *parent);

protected:
    Records listedRows() const override;
    void closing() override;

private:
    QWidget *startOrderPanel();
    void orderEverybody();

    Numbering m_startOrder;
    CountSpinner *m_reversed;
};

} // namespace quendo
