/*
 * Gives panel tests an opened panel that asks for `print` through a callback, so options changed
 * later in a test still take effect.
 */
#pragma once

#include "outputs/ui/output_panel.h"
#include "support/office_test.h"

namespace quendo {

/// The output panel, open on `race`.
class PanelTest : public OfficeTest
{
protected:
    PanelTest()
    {
        givenRace();
        panel.setRace(race);
        user.open(panel);
    }

    void givenMode(int mode) { db().execute("UPDATE reporty SET status = ?", mode); }

    PrintOptions print;
    OutputPanel panel{office(), [this] { return print; }};
};

} // namespace quendo
