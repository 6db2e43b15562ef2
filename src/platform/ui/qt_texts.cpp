/*
 * Installs two translators into the application: Qt's Czech file and a small table of texts. Qt
 * asks the table first, and a text missing there goes on to the file. What neither knows stays
 * English.
 */
#include "platform/ui/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <string_view>

namespace quendo {
namespace {

struct Wording
{
    // A string_view compares by content; two plain char pointers would compare by address.
    std::string_view english;
    const char *czech;
};

// The key must equal Qt's source text to the letter, with its punctuation and its %1 marks. The
// Czech text needs the same marks, since Qt fills them in after translating.
constexpr Wording wordings[] = {
    // The printer dialog
    {"Advanced", "Pokročilé"},
    {"Orientation", "Orientace"},
    {"Double Sided Printing", "Oboustranný tisk"},
    {"Off", "Vypnuto"},
    {"Long side binding", "Vazba na delší straně"},
    {"Short side binding", "Vazba na kratší straně"},
    {"Duplex Settings Conflicts", "Rozpor v nastavení"},
    {"Page Setup Conflicts", "Rozpor v nastavení"},
    {"Advanced Option Conflicts", "Rozpor v nastavení"},
    {"There are conflicts in duplex settings. Do you want to fix them?",
     "Nastavení oboustranného tisku si odporuje. Chcete je opravit ?"},
    {"There are conflicts in page setup options. Do you want to fix them?",
     "Nastavení strany si odporuje. Chcete je opravit ?"},
    {"There are conflicts in some advanced options. Do you want to fix them?",
     "Některé pokročilé volby si odporují. Chcete je opravit ?"},
    {"There are conflicts in some options. Please fix them.",
     "Některé volby si odporují. Opravte je prosím."},
    {"Authentication Needed", "Přihlášení k tiskárně"},
    {"Authentication needed to use %1.", "Tiskárna %1 vyžaduje přihlášení."},
    {"Authentication needed to use %1 on %2.", "Tiskárna %1 na počítači %2 vyžaduje přihlášení."},
    {"Username:", "Uživatel:"},
    {"Password:", "Heslo:"},
    // The file dialog
    {"Drive", "Disk"},
    {"File", "Soubor"},
    {"Folder", "Složka"},
    {"File Folder", "Složka"},
    {"Shortcut", "Zástupce"},
    {"Unknown", "Neznámý"},
    // Faults of an XML file
    {"Expected %1, but got '%2'.", "Očekává se %1, ale je zde '%2'."},
    {"Unexpected '%1'.", "Neočekávané '%1'."},
    {"%1 or '%2'", "%1 nebo '%2'"},
    {"%1, or '%2'", "%1 nebo '%2'"},
};

class Supplement : public QTranslator
{
public:
    using QTranslator::QTranslator;

    // Nothing is loaded into this translator, so the base class would report it empty, and Qt
    // announces no language change for an empty one.
    bool isEmpty() const override { return false; }

    // The context is ignored, so an entry serves every Qt class that uses the same words: "Off"
    // becomes "Vypnuto" wherever it occurs.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const auto found = std::ranges::find(wordings, source, &Wording::english);
        // The null string tells Qt to ask the next translator; an empty but non-null one would
        // count as a translation.
        return found == std::end(wordings) ? QString() : QString(found->czech);
    }
};

} // namespace

void translateQt(QCoreApplication &application)
{
    // The application owns both translators, which must live as long as they are installed.
    auto *czech = new QTranslator(&application);
    // If the file cannot be loaded, the table still works alone.
    if (czech->load("qtbase_cs", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(czech);
    QCoreApplication::installTranslator(new Supplement(&application)); // the last one is asked first
}

} // namespace quendo
