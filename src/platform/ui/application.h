#pragma once

class QApplication;

namespace quendo {

/// Gives the application its name, its look and the Czech texts of Qt's own buttons and dialogs.
void prepareApplication(QApplication &application);

/// Whether windows can be shown at all. Constructing a QApplication without a display aborts.
bool hasDisplay();

} // namespace quendo
