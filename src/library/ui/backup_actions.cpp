/*
 * Wraps the backup routines in a wait message that lasts as long as the backup runs. The automatic
 * one can be switched off in the options and reports its own failures, while the manual one lets
 * them reach the caller.
 */
#include "library/ui/backup_actions.h"

#include "library/backups.h"
#include "library/office.h"
#include "platform/ui/messages.h"

namespace quendo {

void backUpAutomatically(QWidget *parent, Office &office)
{
    if (office.backupOptions().llAutoOff)
        return;
    attempt(parent, [&] {
        const WaitMessage wait(parent, "Probíhá automatické zálohování......");
        AutoZaloha(office);
    });
}

void betweenBackups(QWidget *parent, Office &office, const std::function<void()> &work)
{
    backUpAutomatically(parent, office);
    // If `work` throws, the second backup is not made.
    work();
    backUpAutomatically(parent, office);
}

void backUpManually(QWidget *parent, Office &office)
{
    const WaitMessage wait(parent, "Probíhá zálohování......");
    ZALOHA(office);
}

} // namespace quendo
