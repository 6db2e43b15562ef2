#pragma once

class QCoreApplication;

namespace quendo {

/// Makes Qt's own buttons, dialogs and messages Czech: by Qt's translation, and by ours where that has gaps.
void translateQt(QCoreApplication &application);

} // namespace quendo
