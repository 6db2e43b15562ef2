#pragma once

#include "library/office.h"
#include "library/series.h"

#include <functional>

namespace quendo {

/// What the panels of the main window ask of it.
class Hub
{
public:
    virtual Office &office() = 0;
    virtual const Selection &selection() const = 0;

    /// Stores the selection and shows it. What it leaves open, the first series or race fills.
    virtual void select(const Selection &selection) = 0;

    /// Reads the stored selection and the tables again, and brings every panel up to date.
    virtual void Activate() = 0;

    /// Runs `work` with the periodic backup switched off; its interval starts afresh afterwards.
    virtual void withoutPeriodicBackups(const std::function<void()> &work) = 0;

    /// Runs `work` while the periodic backup waits: one that comes due meanwhile is made right after it,
    /// and the interval runs on as if nothing had happened.
    virtual void whilePeriodicBackupWaits(const std::function<void()> &work) = 0;

protected:
    ~Hub() = default;
};

} // namespace quendo
