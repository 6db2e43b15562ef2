#include "outputs/field_captions.h"
#include "outputs/ui/reporty_form.h"
#include "platform/report/ui/designer.h"
#include "platform/report/ui/printing.h"
#include "preparation/ui/impzav_form.h"
#include "preparation/ui/listiny_form.h"
#include "support/office_test.h"

#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>

namespace quendo {
namespace {

/// One way to a list of the working folder's files: it opens a window, and shows the list there.
struct FileList
{
    const char *name;
    void (*show)(User &user, Office &office);
};

const QString allFiles = "Všechny soubory (*)";

void PrintTo(const FileList &list, std::ostream *out)
{
    *out << list.name;
}

/// The file dialog that `open` brings up lists every file of the working folder, and is cancelled.
void cancelListing(User &user, const std::function<void()> &open)
{
    user.willMeet<QFileDialog>([&user](QFileDialog &dialog) {
        if (auto &types = child<QComboBox>(dialog, "fileTypeCombo"); types.findText(allFiles) >= 0)
            user.choose(types, allFiles);
        User::awaitListed(dialog, {"zavod.db", "zavod.db-wal", "zavodlog.db"});
        dialog.reject();
    });
    open();
}

template <class Form>
void cancelListingIn(User &user, Form &form, const QString &button)
{
    user.open(form);
    cancelListing(user, [&] { user.click(form, button); });
}

void listIn(User &user, Office &office, const QString &button)
{
    ListinyForm form{office, nullptr};
    cancelListingIn(user, form, button);
}

/// The print dialog of a standard form, with `work` done in it before it is cancelled.
void inPrintDialog(Office &office, const std::function<void(QPrintDialog &)> &work, User &user)
{
    const Report report =
        Report::load(office.folder(), "72a_cz.frx", fieldCatalog({office, {1, 1}}, "72A").data());
    user.willMeet<QPrintDialog>([&](QPrintDialog &dialog) {
        user.choose(child<QComboBox>(dialog, "printers"), "Tisk do souboru (PDF)");
        work(dialog);
    });
    printWithDialog(nullptr, report, "Výsledky", office.folder());
}

/// The completer of the PDF's name offers the files of the working folder.
void typeTheStartOfAName(User &user, Office &office)
{
    inPrintDialog(
        office,
        [&](QPrintDialog &dialog) {
            auto &name = child<QLineEdit>(dialog, "filename");
            user.fill(name, office.folder().filePath("z"));
            const QAbstractItemModel &offered = *name.completer()->completionModel();
            if (!QTest::qWaitFor([&] { return offered.rowCount() >= 2; })) // zavod.db and zavodlog.db
                ADD_FAILURE() << "nothing is offered";
        },
        user);
}

const FileList fileLists[] = {
    {"PointsListPackage", [](User &user, Office &office) { listIn(user, office, "Načíst listinu bodů"); }},
    {"NationalList", [](User &user, Office &office) { listIn(user, office, "Načíst formát Svaz"); }},
    {"FisPair", [](User &user, Office &office) { listIn(user, office, "Načíst formát FIS"); }},
    {"StartListSpreadsheet",
     [](User &user, Office &office) {
         ImpzavForm form(office, 0);
         cancelListingIn(user, form, "Načíst z Excelu");
     }},
    {"PictureOfAForm",
     [](User &user, Office &office) {
         Designer designer(nullptr, office.folder(), office.folder().filePath("72a_cz.frx"),
                           fieldCatalog({office, {1, 1}}, "72A"));
         cancelListingIn(user, designer, "Obrázek…");
     }},
    {"UserForm",
     [](User &user, Office &office) {
         ReportyForm manager(nullptr, {office, {1, 1}});
         user.open(manager);
         cancelListing(user, [&] { user.click(child<QAbstractButton>(manager, "pathuprczVybrat")); });
     }},
    {"FileOfThePrintDialog",
     [](User &user, Office &office) {
         inPrintDialog(
             office,
             [&](QPrintDialog &dialog) {
                 cancelListing(user, [&] { user.click(child<QAbstractButton>(dialog, "fileBrowser")); });
             },
             user);
     }},
    {"NameOfThePrintDialogsFile", [](User &user, Office &office) { typeTheStartOfAName(user, office); }},
    {"NameOfThePrintDialogsFileInTheHomeFolder",
     [](User &user, Office &office) {
         const QByteArray home = qgetenv("HOME");
         qputenv("HOME", QFile::encodeName(office.folder().path()));
         typeTheStartOfAName(user, office);
         qputenv("HOME", home);
     }},
};

class FileDialogs : public OfficeTest, public testing::WithParamInterface<FileList>
{
protected:
    FileDialogs() { givenRace(); } // the forms print its header
};

/// Under a desktop whose theme chooses an icon by the content of each file, too.
TEST_P(FileDialogs, LeaveTheDatabasesHeldByTheProgram)
{
    ASSERT_EQ(QApplication::platformName(), "xcb");
    GetParam().show(user, office());
    for (const QString database : {"zavod.db", "zavodlog.db"})
        EXPECT_TRUE(isRefusedToOthers(database)) << qUtf8Printable(database);
    EXPECT_TRUE(QFile::exists(path("zavod.db-wal")));
}

INSTANTIATE_TEST_SUITE_P(Each, FileDialogs, testing::ValuesIn(fileLists),
                         [](const auto &list) { return std::string(list.param.name); });

} // namespace
} // namespace quendo
