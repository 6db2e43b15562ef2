#pragma once

class QApplication;

namespace quendo {

class Failure;

/// Gives the application its name, its look and the Czech texts of Qt's own buttons and dialogs.
void prepareApplication(QApplication &application);

/// Whether windows can be shown at all. Constructing a QApplication without a display aborts.
bool hasDisplay();

/// Says why the program cannot run: on the terminal, and in a message box if somebody can see one.
void reportFatal(const Failure &failure);

} // namespace quendo
