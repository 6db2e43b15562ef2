#pragma once

#include <functional>

class QWidget;

namespace quendo {

class Office;

/// The automatic backup under its wait message. A failure is reported and stops nothing: the race goes on.
void backUpAutomatically(QWidget *parent, Office &office);

/// Runs `work`, the opening of a form, between two automatic backups.
void betweenBackups(QWidget *parent, Office &office, const std::function<void()> &work);

/// The manual backup under its wait message. Throws if it fails.
void backUpManually(QWidget *parent, Office &office);

} // namespace quendo
