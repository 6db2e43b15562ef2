#pragma once

#include "platform/report/report.h"

class QWidget;

namespace quendo {

/// Asks for the printer, the pages and the copies, and prints. False if the user cancelled.
/// A PDF file is offered in `folder`, named after the title.
bool printWithDialog(QWidget *parent, const Report &report, const QString &title, const QDir &folder);

/// One copy, without a dialog. Throws a Failure if there is no printer or it refuses the job.
void printOnDefaultPrinter(const Report &report, const QString &title);

/// What the printer dialog makes when it prints to a file.
void printToPdf(const Report &report, const QString &title, const QString &path);

} // namespace quendo
