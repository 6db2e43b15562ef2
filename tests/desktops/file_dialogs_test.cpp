#include "outputs/field_captions.h"
#include "outputs/ui/reporty_form.h"
#include "platform/files.h"
#include "platform/report/ui/designer.h"
#include "platform/report/ui/printing.h"
#include "preparation/ui/impzav_form.h"
#include "preparation/ui/listiny_form.h"
#include "support/office_test.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPrintDialog>

#include <sys/inotify.h>
#include <unistd.h>

namespace quendo {
namespace {

using testing::ElementsAre;

constexpr RaceKey theRace{1, 1}; // the one that the fixture makes

/// What is done in a file dialog, or in the print dialog, before it is cancelled.
template <class Dialog>
using Work = std::function<void(Dialog &)>;

/// One way to a dialog that chooses a file in the working folder: it opens the window that offers the
/// dialog, and brings the dialog up there for `work` to be done in it.
template <class Dialog>
struct Way
{
    const char *name;
    void (*bringUp)(User &user, Office &office, const Work<Dialog> &work);
};

template <class Dialog>
void PrintTo(const Way<Dialog> &way, std::ostream *out)
{
    *out << way.name;
}

template <class Form>
void clickIn(User &user, Form &form, const QString &button, const Work<QFileDialog> &work)
{
    user.open(form);
    user.willMeet<QFileDialog>(work);
    user.click(buttonOf(form, button));
}

void listIn(User &user, Office &office, const QString &button, const Work<QFileDialog> &work)
{
    ListinyForm form{office, nullptr};
    clickIn(user, form, button, work);
}

const Way<QFileDialog> fileDialogs[] = {
    {"PointsListPackage",
     [](User &user, Office &office, const Work<QFileDialog> &work) {
         listIn(user, office, "Načíst listinu bodů", work);
     }},
    {"NationalList", [](User &user, Office &office,
                        const Work<QFileDialog> &work) { listIn(user, office, "Načíst formát Svaz", work); }},
    {"FisPair", [](User &user, Office &office,
                   const Work<QFileDialog> &work) { listIn(user, office, "Načíst formát FIS", work); }},
    {"StartListSpreadsheet",
     [](User &user, Office &office, const Work<QFileDialog> &work) {
         ImpzavForm form(office, 0);
         clickIn(user, form, "Načíst z Excelu", work);
     }},
    {"PictureOfAForm",
     [](User &user, Office &office, const Work<QFileDialog> &work) {
         Designer designer(nullptr, office.folder(), office.folder().filePath("72a_cz.frx"),
                           fieldCatalog({office, theRace}, "72A"));
         clickIn(user, designer, "Obrázek…", work);
     }},
    {"UserForm",
     [](User &user, Office &office, const Work<QFileDialog> &work) {
         ReportyForm manager(nullptr, {office, theRace});
         user.open(manager);
         user.willMeet<QFileDialog>(work);
         user.click(child<QAbstractButton>(manager, "pathuprczVybrat"));
     }},
};

/// The print dialog of a standard form, printing into a file.
void inPrintDialog(User &user, Office &office, const Work<QPrintDialog> &work)
{
    const Report report =
        Report::load(office.folder(), "72a_cz.frx", fieldCatalog({office, theRace}, "72A").data());
    user.willMeet<QPrintDialog>([&](QPrintDialog &dialog) {
        user.choose(child<QComboBox>(dialog, "printers"), "Tisk do souboru (PDF)");
        work(dialog);
    });
    printWithDialog(nullptr, report, "Výsledky", office.folder());
}

const QString allFiles = "Všechny soubory (*)";
const QString refusedInput =
    "Soubor „%1“ patří k databázi, kterou program právě používá. Vyberte jiný soubor.";
const QString refusedOutput =
    "Do souboru „%1“ nelze zapisovat: patří k databázi, kterou program právě používá. "
    "Zvolte jiný název souboru.";

/// The file dialog lists every file of the working folder.
void awaitAllListed(User &user, QFileDialog &dialog)
{
    if (auto &types = child<QComboBox>(dialog, "fileTypeCombo"); types.findText(allFiles) >= 0)
        user.choose(types, allFiles);
    User::awaitListed(dialog, {"zavod.db", "zavod.db-wal", "zavodlog.db"});
}

/// Enters the name, and presses Enter.
void chooseIn(User &user, QFileDialog &dialog, const QString &name)
{
    auto &field = child<QLineEdit>(dialog, "fileNameEdit");
    field.setFocus();
    field.setText(name);
    user.press(Qt::Key_Return);
}

/// The completer of the PDF's name offers the files of the working folder.
void typeTheStartOfAName(User &user, Office &office)
{
    inPrintDialog(user, office, [&](QPrintDialog &dialog) {
        auto &name = child<QLineEdit>(dialog, "filename");
        user.fill(name, office.folder().filePath("z"));
        const QAbstractItemModel &offered = *name.completer()->completionModel();
        if (!QTest::qWaitFor([&] { return offered.rowCount() >= 2; })) // zavod.db and zavodlog.db
            ADD_FAILURE() << "nothing is offered";
    });
}

/// Counts the openings of files by any program, this one included.
class Openings
{
public:
    explicit Openings(const QStringList &files)
        : m_watch(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString &file : files)
            EXPECT_GE(inotify_add_watch(m_watch, QFile::encodeName(file).constData(), IN_OPEN), 0);
    }
    Openings(const Openings &) = delete;
    Openings &operator=(const Openings &) = delete;
    ~Openings() { ::close(m_watch); }

    /// Those since the last call.
    int taken()
    {
        int count = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t size; (size = ::read(m_watch, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < size; ++count)
                at += ssize_t(sizeof(inotify_event))
                      + reinterpret_cast<const inotify_event *>(events + at)->len;
        }
        return count;
    }

private:
    int m_watch;
};

class Dialogs : public OfficeTest
{
protected:
    Dialogs()
    {
        givenRace(); // the forms print its header
        QFile::link(path("zavod.db"), path("odkaz.csv"));
    }

    /// The one message since the last, which names the file; and the databases are still held.
    void expectRefused(const QString &message, const QString &file)
    {
        EXPECT_THAT(user.takeMessages(), ElementsAre(message.arg(file)));
        expectDatabasesHeld();
    }

    /// Nothing in the program has opened them, and no other program may.
    void expectDatabasesHeld()
    {
        EXPECT_EQ(m_openings.taken(), 0) << "the program opened its own databases";
        for (const QString database : {"zavod.db", "zavodlog.db"})
            EXPECT_TRUE(isRefusedToOthers(database)) << qUtf8Printable(database);
        EXPECT_TRUE(QFile::exists(path("zavod.db-wal")));
        m_openings.taken(); // those of sqlite3
    }

private:
    Openings m_openings{{path("zavod.db"), path("zavodlog.db"), path("zavod.db-wal")}};
};

class FileDialogs : public Dialogs, public testing::WithParamInterface<Way<QFileDialog>>
{};

/// Under a desktop whose theme chooses an icon by the content of each file, too.
TEST_P(FileDialogs, ListTheWorkingFolderAndLeaveItsDatabasesHeldByTheProgram)
{
    ASSERT_EQ(QApplication::platformName(), "xcb");
    GetParam().bringUp(user, office(), [&](QFileDialog &dialog) {
        awaitAllListed(user, dialog);
        const auto &places = child<QListView>(dialog, "sidebar"); // "Počítač" and the home folder
        EXPECT_GE(places.viewport()->width(), places.sizeHintForColumn(0));
    });
    expectDatabasesHeld();
}

INSTANTIATE_TEST_SUITE_P(Each, FileDialogs, testing::ValuesIn(fileDialogs),
                         [](const auto &way) { return std::string(way.param.name); });

TEST_F(Dialogs, ThePrintDialogsChoiceOfAFileAndTheCompleterOfItsNameLeaveTheDatabasesHeld)
{
    ASSERT_EQ(QApplication::platformName(), "xcb");
    inPrintDialog(user, office(), [&](QPrintDialog &dialog) {
        user.willMeet<QFileDialog>([&](QFileDialog &files) { awaitAllListed(user, files); });
        user.click(child<QAbstractButton>(dialog, "fileBrowser"));
    });
    expectDatabasesHeld();
    typeTheStartOfAName(user, office());
    expectDatabasesHeld();

    // After a refusal the name is still there, and "..." offers that file.
    inPrintDialog(user, office(), [&](QPrintDialog &dialog) {
        child<QLineEdit>(dialog, "filename").setText(path("zavod.db"));
        user.willMeet<QFileDialog>([&](QFileDialog &files) {
            EXPECT_THAT(files.selectedFiles(), ElementsAre(path("zavod.db")));
            const auto &places = child<QListView>(files, "sidebar");
            EXPECT_GE(places.viewport()->width(), places.sizeHintForColumn(0));
        });
        user.click(child<QAbstractButton>(dialog, "fileBrowser"));
    });
    expectDatabasesHeld();

    // Where the program works in the home folder, the completer starts there.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(path("")));
    typeTheStartOfAName(user, office());
    qputenv("HOME", home);
    expectDatabasesHeld();
}

/// A file of the program's own, as the user may come to choose it.
const QString ownFiles[] = {"zavod.db", "zavodlog.db", "zavod.db-wal", "odkaz.csv"};
/// And those that a file dialog does not list, as there are none, but an output could be written into.
const QString ownNames[] = {"zavod.db-shm", "ZAVOD.DB"};

class OwnFiles : public Dialogs, public testing::WithParamInterface<std::tuple<Way<QFileDialog>, QString>>
{
protected:
    const QString chosen = std::get<QString>(GetParam());
};

TEST_P(OwnFiles, AreRefusedUnreadAndTheDialogStaysOpen)
{
    std::get<0>(GetParam()).bringUp(user, office(), [&](QFileDialog &dialog) {
        awaitAllListed(user, dialog);
        chooseIn(user, dialog, chosen);
        EXPECT_TRUE(dialog.isVisible());
        User::photograph(dialog, "vlastni_soubor");
    });
    expectRefused(refusedInput, chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Each, OwnFiles, testing::Combine(testing::ValuesIn(fileDialogs), testing::ValuesIn(ownFiles)),
    [](const auto &test) {
        return std::get<0>(test.param).name
               + QString(std::get<1>(test.param)).remove(QRegularExpression("\\W")).toStdString();
    });

class OwnFilesAsThePdf : public Dialogs, public testing::WithParamInterface<QString>
{};

/// Typed, with or without the folder, or picked with "...": the dialog that takes the name says so,
/// unopened, and stays open for another.
TEST_P(OwnFilesAsThePdf, AreRefusedUnopenedAndTheDialogStaysOpen)
{
    const qint64 size = QFileInfo(path("zavod.db")).size();
    for (const QString &typed : {path(GetParam()), GetParam()}) {
        SCOPED_TRACE(qUtf8Printable(typed));
        inPrintDialog(user, office(), [&](QPrintDialog &dialog) {
            child<QLineEdit>(dialog, "filename").setText(typed);
            user.click(*child<QDialogButtonBox>(dialog).button(QDialogButtonBox::Ok));
            EXPECT_TRUE(dialog.isVisible());
            User::photograph(dialog, "vlastni_soubor_pdf");
        });
        expectRefused(refusedOutput, GetParam());
    }
    inPrintDialog(user, office(), [&](QPrintDialog &dialog) {
        user.willMeet<QFileDialog>([&](QFileDialog &files) {
            awaitAllListed(user, files);
            chooseIn(user, files, GetParam());
            EXPECT_TRUE(files.isVisible());
            User::photograph(files, "vlastni_soubor_pdf_vyber");
        });
        user.click(child<QAbstractButton>(dialog, "fileBrowser"));
        EXPECT_NE(QFileInfo(child<QLineEdit>(dialog, "filename").text()).fileName(), GetParam());
    });
    expectRefused(refusedOutput, GetParam());
    EXPECT_EQ(QFileInfo(path("zavod.db")).size(), size);
}

INSTANTIATE_TEST_SUITE_P(Each, OwnFilesAsThePdf,
                         testing::Values(ownFiles[0], ownFiles[1], ownFiles[2], ownFiles[3], ownNames[0],
                                         ownNames[1]),
                         [](const auto &file) {
                             return QString(file.param).remove(QRegularExpression("\\W")).toStdString();
                         });

/// Where Qt would put it into the home folder.
TEST_F(Dialogs, APdfNamedWithoutAFolderIsWrittenIntoTheWorkingFolder)
{
    inPrintDialog(user, office(), [&](QPrintDialog &dialog) {
        child<QLineEdit>(dialog, "filename").setText("vysledky.pdf");
        user.click(*child<QDialogButtonBox>(dialog).button(QDialogButtonBox::Ok));
    });
    EXPECT_THAT(user.takeMessages(), testing::IsEmpty());
    EXPECT_TRUE(readFile(path("vysledky.pdf")).startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(QDir::home().filePath("vysledky.pdf")));
}

} // namespace
} // namespace quendo
