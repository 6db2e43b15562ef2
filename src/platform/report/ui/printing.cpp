#include "platform/report/ui/printing.h"

#include "platform/files.h"
#include "platform/ui/file_picker.h"
#include "platform/ui/messages.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>

#include <algorithm>

namespace quendo {
namespace {

constexpr auto failureTitle = "Chyba tisku";

void prepare(QPrinter &printer, const Report &report, const QString &title)
{
    const bool isLandscape = report.paper().width() > report.paper().height();
    printer.setDocName(safeFileName(title).trimmed()); // the dialog offers it as the name of a PDF
    printer.setCreator("QUENDO");
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(isLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true); // the form has margins of its own
}

/// The pages, counted from 0, in the order and as often as the printer must be sent them.
QList<int> chosenPages(const QPrinter &printer, int pageCount)
{
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    const QPageRanges ranges =
        printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    QList<int> pages;
    for (int page = 0; page < pageCount; ++page) {
        if (ranges.isEmpty() || ranges.contains(page + 1))
            pages.append(page);
    }
    QList<int> all;
    for (int copy = 0; copy < copies; ++copy)
        all += pages;
    if (!printer.collateCopies())
        std::ranges::sort(all);
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(all);
    return all;
}

void paintPages(QPrinter &printer, const Report &report)
{
    const QList<int> pages = chosenPages(printer, report.pageCount());
    if (pages.isEmpty())
        throw Failure("Zvolené stránky v sestavě nejsou.", failureTitle);

    QPainter painter;
    bool isGoing = painter.begin(&printer);
    for (qsizetype sheet = 0; isGoing && sheet < pages.size(); ++sheet) {
        isGoing = sheet == 0 || printer.newPage();
        report.paintPage(painter, pages[sheet], printer.paperRect(QPrinter::DevicePixel));
    }
    if (!isGoing || !painter.end() || printer.printerState() == QPrinter::Error)
        throw Failure("Sestavu se nepodařilo vytisknout.", failureTitle);
}

/// Qt's dialog would offer the home folder, where an office does not look for its outputs.
void offerPdfIn(QPrinter &printer, const QDir &folder)
{
    const QString name = printer.docName().isEmpty() ? "sestava" : printer.docName();
    const QPrinter::OutputFormat format = printer.outputFormat();
    printer.setOutputFileName(outputPath(folder, name + ".pdf"));
    printer.setOutputFormat(format); // the name chose PDF; the printer is still the one offered first
}

void print(QPrinter &printer, const Report &report)
{
    const QString target = printer.outputFileName();
    if (target.isEmpty())
        return paintPages(printer, report);

    // QPrinter writes straight over the file and does not notice a full disk.
    const QTemporaryDir drafts;
    const QString draft = drafts.filePath("sestava.pdf");
    printer.setOutputFileName(draft);
    paintPages(printer, report);
    const QByteArray pdf = readFile(draft);
    if (!pdf.trimmed().endsWith("%%EOF"))
        throw Failure("Sestavu se nepodařilo uložit.", failureTitle);
    writeFile(target, pdf);
}

/// Qt's dialog opens the file that it is to print into, to see whether it may: were that one of the
/// program's own databases, the program's hold on it would end there. Such a name is refused first,
/// unopened, and the dialog stays open for another. A name without a folder is one in the working folder,
/// where Qt would take the home folder.
void refuseHeldOutputIn(QPrintDialog &dialog, QLineEdit &file, const QDir &folder)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    if (!buttons)
        return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, &file, folder] {
        if (file.isEnabled() && !file.text().isEmpty()) {
            file.setText(QDir::cleanPath(folder.absoluteFilePath(file.text())));
            if (!attempt(&dialog, [&] { refuseHeldOutput(folder, file.text()); }))
                return;
        }
        // It asks there whether an existing file is to be replaced.
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
            dialog.accept();
    });
}

/// Qt's "..." opens its file dialog on the file named, and reads that file to tell its type before any
/// list of ours is in place. Ours tells it by name, and refuses the program's databases at once.
void pickPdfIn(QPrintDialog &dialog, QLineEdit &file, const QDir &folder)
{
    auto *browse = dialog.findChild<QAbstractButton *>("fileBrowser");
    auto *printers = dialog.findChild<QComboBox *>("printers");
    if (!browse || !printers)
        return;
    QObject::disconnect(browse, &QAbstractButton::clicked, nullptr, nullptr);
    QObject::connect(browse, &QAbstractButton::clicked, &dialog, [&dialog, &file, printers, folder] {
        if (const auto chosen = pickOutput(&dialog, folder, "Tisk do souboru...", file.text())) {
            file.setText(*chosen);
            printers->setCurrentIndex(printers->count() - 1); // printing into a PDF, as Qt's own does
        }
    });
}

} // namespace

bool printWithDialog(QWidget *parent, const Report &report, const QString &title, const QDir &folder)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, report, title);
    offerPdfIn(printer, folder);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinMax(1, report.pageCount());
    // Qt's own dialog refuses every list of pages ("1,3"). Its range "from - to" works.
    for (auto *list : dialog.findChildren<QWidget *>(QRegularExpression("^pages(RadioButton|LineEdit)$")))
        list->hide();
    // The PDF's whole path shows, folder and all, as far as half the screen allows.
    if (auto *file = dialog.findChild<QLineEdit *>("filename")) {
        const int wanted = file->fontMetrics().horizontalAdvance(file->text() + "MM");
        file->setMinimumWidth(std::min(wanted, dialog.screen()->availableGeometry().width() / 2));
        refuseHeldOutputIn(dialog, *file, folder);
        pickPdfIn(dialog, *file, folder);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!printer.outputFileName().isEmpty())
        refuseHeldOutput(folder, printer.outputFileName());
    print(printer, report);
    return true;
}

void printOnDefaultPrinter(const Report &report, const QString &title)
{
    QPrinter printer(QPrinter::HighResolution);
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.isValid())
        throw Failure("V počítači není nastavena žádná tiskárna.", failureTitle);
    prepare(printer, report, title);
    print(printer, report);
}

void printToPdf(const Report &report, const QString &title, const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    prepare(printer, report, title);
    print(printer, report);
}

} // namespace quendo
