/*
 * Plays a whole event through the main window and compares rankings, reports, text lists, XML
 * files and the mail draft with results worked out by hand. The fixture has one method for a step
 * of the day, and the test calls them in order. Times go out through a simulated timing device,
 * the program assigns them to racers, and the same figures must come back in the outputs. Three
 * members carry state between the steps: the device, a clock that only moves forward and the bibs
 * noted at the draw. The draw therefore has to come before timing, disqualification and the checks
 * of results.
 */
#include "frame/main_window_test.h"
#include "platform/files.h"
#include "platform/report/ui/preview.h"
#include "support/installed_programs.h"
#include "support/readers.h"
#include "support/timing_device.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

// One race day from an empty folder, through the windows alone: a men's slalom of two runs and a ladies'
// giant slalom of one. The story is at the end of the file.

namespace quendo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

// One row serves three steps: it is written into the list files, its code is typed at
// registration, and its points decide the start order and the penalty.
struct ListedSkier
{
    const char *code, *surname, *name, *sex, *nation, *discipline, *points;
};

// clang-format off
constexpr ListedSkier fisList[] = {
    {"150001", "TICHY",   "Karel", "M", "CZE", "SL", "28.00"},
    {"150002", "HORSKY",  "Adam",  "M", "CZE", "SL", "30.00"},
    {"510003", "BERGER",  "Lukas", "M", "AUT", "SL", "35.50"},
    {"150004", "KRAL",    "Jan",   "M", "CZE", "SL", "41.20"},
    {"150005", "VESELY",  "Petr",  "M", "CZE", "SL", "48.00"},
    {"700006", "SIMEK",   "Ota",   "M", "SVK", "SL", "55.30"},
    {"150007", "MALY",    "Jiri",  "M", "CZE", "SL", "62.10"},
    {"150008", "ZEMAN",   "Filip", "M", "CZE", "SL", "70.00"},
    {"150009", "URBAN",   "Marek", "M", "CZE", "SL", "80.00"},
    {"155010", "NOVOTNA", "Eva",   "W", "CZE", "GS", "44.00"},
    {"155011", "BILA",    "Hana",  "W", "CZE", "GS", "52.00"},
};
// clang-format on

/// What happens on the hill: each surname's time, or one of these two.
using Hill = std::map<QString, Time>;
// Both are negative so that they cannot be mistaken for a time on the hill; sendDown() compares
// with them before it calculates.
constexpr Time staysAway = -1_sec;
constexpr Time falls = -2_sec;

constexpr int startChannel = 0;
constexpr int finishChannel = 255;
// With times between 30 and 60 seconds the impulses leave in the order of the day: a racer
// finishes after the next start and before the one after that. A longer time fits only at the end
// of the start order, as with the 66.00 of Šťastný, who starts last.
constexpr Time startInterval = 30_sec;

constexpr auto mensRace = "1 - 16.01.2027 - Muži - Slalom";
constexpr auto ladiesRace = "2 - 16.01.2027 - Ženy - Obří slalom";

/// The rows of a list, as the columns under these headings show them.
QStringList rowsUnder(const QTableView &list, const QStringList &headings)
{
    QList<int> columns;
    for (int column = 0; column < list.model()->columnCount(); ++column) {
        // The cells follow the columns of the table, not the order of `headings`, and a heading
        // that the table lacks is skipped without an error. timeRun() relies on the latter.
        if (headings.contains(list.model()->headerData(column, Qt::Horizontal).toString()))
            columns.append(column);
    }
    return rowsOf(list, columns);
}

/// Without the blanks that lay them out.
QStringList simplified(QStringList lines)
{
    std::ranges::transform(lines, lines.begin(), [](const QString &line) { return line.simplified(); });
    return lines;
}

/// `count` lines, from the first that begins with `start`.
QStringList linesFrom(const QStringList &lines, const QString &start, int count)
{
    // If no line begins with `start`, the iterator is at the end and mid() returns an empty list,
    // so the caller's comparison fails in the ordinary way.
    const auto first =
        std::ranges::find_if(lines, [&](const QString &line) { return line.startsWith(start); });
    return lines.mid(first - lines.begin(), count);
}

QString textsIn(const QString &xml, const QString &elements)
{
    // One joined text lets a single comparison check the values, their number and their order.
    return xpath(xml, elements + "/text()").join(u' ').simplified();
}

// Steps that return a list hand it on: the start orders of the draws go into timeRun(), which
// needs the order that the program expects. The private part opens the form behind a button, reads
// what an output shows or writes, and plays the timing device.
class RaceDay : public MainWindowTest
{
protected:
    // The evening before

    void enterCategories()
    {
        inForm("Správa kategorií", [&](QWidget &form) {
            user.click(form, "Přidat kategorii");
            user.type("MI\t \tMuži\tM\tMen\tM\t1950\t2010\t");
            user.click(form, "Přidat kategorii");
            user.type("ZY\t\tŽeny\tZ\tLadies\tL\t1950\t2010\t");
        });
    }

    void importFisList()
    {
        // The two files are tied together by Competitorid, which is a 9 before the code: TICHY has
        // 9150001 in both. The first column of the points file is a separate number with a 7 in
        // front, 7150001 for him.
        QString competitors =
            "Competitorid\tSectorcode\tFiscode\tLastname\tFirstname\tGender\tBirthdate\tNationcode\n";
        QString points = "Recid\tListid\tCompetitorid\tDisciplinecode\tFispoints\tPosition\n";
        for (const auto &[code, surname, name, sex, nation, discipline, his] : fisList) {
            competitors +=
                QString("9%1\tAL\t%1\t%2\t%3\t%4\t2001-03-02\t%5\n").arg(code, surname, name, sex, nation);
            points += QString("7%1\t331\t9%1\t%2\t%3\t500\n").arg(code, discipline, his);
        }
        writeFile(path("AL627com.csv"), competitors.toUtf8());
        writeFile(path("AL627pts.csv"), points.toUtf8());

        inForm("Správa listin", [&](QWidget &form) {
            // Only the file of competitors is picked. The draw and the penalty need the points as
            // well, so the form has to find AL627pts.csv beside it.
            user.willPickFile(path("AL627com.csv"));
            user.click(form, "Načíst formát FIS");
            user.fill(child(form, "fsl"), "730\t");
            user.fill(child(form, "fos"), "1010\t");
        });
        EXPECT_THAT(user.takeMessages(), ElementsAre("Listina bodů úspěšně načtena"));
    }

    void describeSeries()
    {
        // The newlines carry the typing from field to field. Place, club and cup come back in the
        // subject of the mail draft.
        user.fill(inSeries("place"), "Špičák\nCZE\nSK Šumava\n\nZimní pohár\n");
        user.choose(inSeries<QComboBox>("listina"), "FIS");
        user.choose(inSeries<QComboBox>("typzavodu"), "VEKA");
        user.choose(inSeries<QComboBox>("typmereni"), "Microgate RaceTime2");
    }

    // Fills in the selected race, so it has to follow the "Přidej závod" that made it. The values
    // decide later results: the codex names the XML file, as in CZE0101.xml, 4 racers draw lots,
    // the best 3 start the second run in reverse, and 8 and 20 are the adder and the minimum of
    // the penalty.
    void describeRace(const QString &category, const QString &discipline, const QString &codex, int runs,
                      const QString &fValue)
    {
        user.fill(inRace("dateofrace"), "16.1.27\n");
        user.choose(inRace<QComboBox>("kategorie"), category);
        user.choose(inRace<QComboBox>("disciplina"), discipline);
        user.choose(inRace<QComboBox>("pocetkol"), QString::number(runs));
        user.fill(inRace("codex"), codex + u'\n');
        user.fill(inRace("losujese"), "4\n");
        user.fill(inRace("otacise"), "3\n");
        user.fill(inRace("adder"), "8\n");
        user.fill(inRace("minprir"), "20\n");
        user.fill(inRace("fvalue"), fValue + u'\n');
        user.click(window(), "Body ze závodu");
    }

    // The morning

    void registerEverybody()
    {
        inForm("Prezentace", [&](QWidget &form) {
            user.click(form, "Automaticky přidávat");
            // Filling in nothing leaves the cursor in this field, where the codes typed in the
            // loop have to go.
            user.fill(child(form, "hlkod"), {});
            for (const ListedSkier &skier : fisList)
                user.type(QString(skier.code) + u'\n');

            // Šťastný is not on the list and has no code, so his category, name and year are
            // entered by hand.
            user.choose(child<QComboBox>(form, "hlkat"), "MI - Muži");
            user.click(form, "Přidat bezbodového závodníka");
            user.type("Šťastný\tVojtěch\t");
            user.fill(child(form, "rocnik"), "2008\t");
            user.click(form, "Do přirážky");
        });
        // Eleven codes were typed, two of them for ladies, who must not count here: nine men and
        // Šťastný make 10. The men's race stays selected for the course, the jury and the draw
        // that follow.
        chooseRace(mensRace);
        EXPECT_THAT(labelsOf(child(window(), "conZav")), Contains("Prezentovaných závodníků :  10"));
    }

    void enterCourseAndJury()
    {
        user.click(window(), "Parametry závodu");
        // This form stays open beside the main window, so it is reached through one of its fields
        // and not through inForm().
        QWidget &form = *child(window(), "homolnr").window();
        user.fill(child(form, "homolnr"), "123/26\nČerná\n1200\n1020\n180\n560\n58\n55\n9:30\n");
        user.willAnswer("Ano");
        user.click(form, "Druhé = První ");
        // The second run gets its own start time after the copy from the first; entered earlier,
        // 12:30 would be replaced by 9:30.
        user.fill(child(child(form, "kolo2"), "starttime"), "12:30");
        user.fill(child(form, "first"), "Alois\nPřísný\nCZE\n42");
        user.click(form, "Zpět");
        // Messages left here would turn up in the check after the second run, which expects none.
        user.takeMessages();
    }

    /// The best four draw lots, the others follow by their points. Returns the start order.
    QStringList drawMen()
    {
        const QStringList order = draw([&](QWidget &form) {
            for (int group = 0; group < 3; ++group) // the best four, the others with points, those without
                user.click(form, "Vytvořit");
            // One "Provést" for each group: the first is drawn by lot, then the choice is switched
            // to points and holds for the other two.
            user.click(form, "Provést");
            user.click(form, "Přiřadit dle bodů:");
            user.click(form, "Provést");
            user.click(form, "Provést");
        });
        // The lots differ from run to run, so the first four are compared as a set. From the fifth
        // place on the order and the bibs are fixed, which is why the expected reports can name
        // bibs 5 to 10 outright.
        EXPECT_THAT(order.mid(0, 4), UnorderedElementsAre("TICHY", "HORSKY", "BERGER", "KRAL"));
        EXPECT_THAT(order.mid(4), ElementsAre("VESELY", "SIMEK", "MALY", "ZEMAN", "URBAN", "Šťastný"));
        EXPECT_EQ(m_bibs["Šťastný"], "10");
        return order;
    }

    QStringList drawLadies()
    {
        // Two ladies make one group. Either may come first, and the test goes by the returned
        // order, since times are looked up by surname.
        return draw([&](QWidget &form) {
            user.click(form, "Vytvořit");
            user.click(form, "Provést");
            user.fill(child(form, "curSC"), "21\t");
        });
    }

    // The races

    /// A racer starts every 30 seconds, so the next one is on his way before he finishes. The device knows
    /// no bibs: a time finds its owner only if the start order is the one expected. Returns the ranking.
    QStringList timeRun(int kz, const QStringList &startOrder, const Hill &hill)
    {
        QStringList ranking;
        inForm(QString("%1. kolo - měření ").arg(kz), [&](QWidget &form) {
            for (const char *box : {"Zpracovávat start", "Zpracovávat cíl"}) {
                // A click on a box that is already ticked would switch it off.
                if (!buttonOf(form, box).isChecked())
                    user.click(form, box);
            }
            user.click(form, "Otevřít port");
            sendDown(form, kz, startOrder, hill);
            User::photograph(form, QString("race-day-run-%1").arg(kz));
            // Both headings for the time are asked for, and the table of each run has one of them:
            // KRAL shows 0:49.80 after the first run, BERGER 1:40.00 in total after the second.
            // The table is read before the click that ends the timing.
            ranking = rowsUnder(child<QTableView>(form, QString("POR%1GRD1024").arg(kz)),
                                {"Poř.", "Jméno", "Čas 1.kola", "Celkový čas", "Body"});
            user.click(form, "Ukončit měření");
        });
        return ranking;
    }

    // Needs the bibs from draw(): an unknown surname would give an empty bib, because operator[]
    // adds a missing entry. The gate and the rule typed here are looked for in the final report.
    void disqualify(const QString &surname, const QString &gate)
    {
        inForm("1. kolo - disky ", [&](QWidget &form) {
            user.click(form, "Přidat diskvalifikaci");
            user.type(m_bibs[surname] + "\n\n" + gate + "\nVrba\n629.3");
            user.click(form, "Potvrdit diskvalifikace ");
        });
    }

    QStringList orderSecondRun()
    {
        QStringList order;
        inForm("Příprava 2. kola", [&](QWidget &form) {
            user.click(form, "Přiřadit automaticky");
            // The map is sorted by the start number, so its values are the start order whatever
            // way the table is sorted.
            order = inOrderOf(child<QTableView>(form), "Poř. startu").values();
        });
        return order;
    }

    // The results
    //
    // Race points are F x (time / winner's time - 1). With F = 730 and a winner in 100 s, a second
    // costs 7.30:
    //   BERGER   50.40 + 49.60 = 100.00
    //   HORSKY   50.00 + 50.50 = 100.50    0.50 x 7.30 =   3.65
    //   SIMEK    51.50 + 50.50 = 102.00    2.00 x 7.30 =  14.60   level; the higher bib is listed first
    //   VESELY   51.00 + 51.00 = 102.00                   14.60
    //   ZEMAN    52.25 + 52.76 = 105.01    5.01 x 7.30 =  36.573
    //   Šťastný  58.00 + 66.00 = 124.00   24.00 x 7.30 = 175.20

    void expectFinalReport()
    {
        // Fourteen lines from the winner on: six ranked racers, then four headings with one name
        // under each. Two share place 3, so the next place is 5. A name after # stands for a bib
        // that the lots decided.
        EXPECT_THAT(linesFrom(printed("Oficiální výsledky "), "1|", 14),
                    ElementsAreArray(withBibs({
                        "1|#BERGER|510003|BERGER Lukas|2001|AUT|50.40|49.60|1:40.00|0.00",
                        "2|#HORSKY|150002|HORSKY Adam|2001|CZE|50.00|50.50|1:40.50|+0.50|3.65",
                        "3|6|700006|SIMEK Ota|2001|SVK|51.50|50.50|1:42.00|+2.00|14.60",
                        "3|5|150005|VESELY Petr|2001|CZE|51.00|51.00|1:42.00|+2.00|14.60",
                        "5|8|150008|ZEMAN Filip|2001|CZE|52.25|52.76|1:45.01|+5.01|36.57",
                        "6|10|Šťastný Vojtěch|2008|CZE|58.00|1:06.00|2:04.00|+24.00|175.20",
                        "Nestartovali v 1. kole (1)",
                        "#TICHY|150001|TICHY Karel|2001|CZE",
                        "Nedokončili 1. kolo (1)",
                        "7|150007|MALY Jiri|2001|CZE",
                        "Diskvalifikováni v 1. kole (1)",
                        "#KRAL|150004|KRAL Jan|2001|CZE|Branka 14|Pravidlo 629.3",
                        "Nedokončili 2. kolo (1)",
                        "9|150009|URBAN Marek|2001|CZE",
                    })));
    }

    // A, the best five list points at the finish:  30.00 + 35.50 + 48.00 + 55.30 + 70.00 = 238.80
    // B, the best five who started, KRAL among them but not TICHY:
    //                                              30.00 + 35.50 + 41.20 + 48.00 + 55.30 = 210.00
    // C, the race points of those in A:             3.65 +  0.00 + 14.60 + 14.60 + 36.57 =  69.42
    // (A + B - C) / 10 = 37.938, and with the adder of 8 that is 45.94: above the minimum of 20.
    void expectPenalty()
    {
        EXPECT_THAT(printed("Přirážka"),
                    IsSupersetOf({"A 238.80|C 69.42", "B 210.00", "Použitá přirážka|45.94"}));
        // The figure has to reach the race in the main window too, and not just the printed sheet.
        EXPECT_EQ(inRace<QLineEdit>("applpenalty").text(), "45.94");
    }

    // Works only after switchToTextList("72A"): before that the same button shows the preview that
    // expectFinalReport() reads. It runs a second time after the restore, and the bibs it compares
    // with are those kept by the test, not read again from the program.
    void expectFinalTextList()
    {
        const QStringList lines = listed("Oficiální výsledky ");
        EXPECT_THAT(linesFrom(lines, "1 ", 6),
                    ElementsAreArray(withBibs({
                        "1 #BERGER 0510003BERGER Lukas 01 50.40 49.60 1:40.00 0.00",
                        "2 #HORSKY 0150002HORSKY Adam 01 50.00 50.50 1:40.50 3.65",
                        "3 6 0700006SIMEK Ota 01 51.50 50.50 1:42.00 14.60",
                        "5 0150005VESELY Petr 01 51.00 51.00 1:42.00 14.60", // bib 5, in the same place
                        "5 8 0150008ZEMAN Filip 01 52.25 52.76 1:45.01 36.57",
                        "6 10 000000 Šťastný Vojtěch 08 58.00 1:06.00 2:04.00 175.20",
                    })));
        EXPECT_THAT(lines, IsSupersetOf(withBibs({"Technický delegát Přísný Alois (CZE) Název tratě Černá",
                                                  "Čas startu 9:30 12:30", "Použitá přirážka: 45.94",
                                                  "#KRAL 0150004KRAL Jan 01 Branka č. 14"})));
    }

    void expectXml()
    {
        const QString xml = fileOpenedBy("Export do XML");
        EXPECT_EQ(textsIn(xml, "//AL_ranked//Lastname"), "BERGER HORSKY SIMEK VESELY ZEMAN Šťastný");
        EXPECT_EQ(textsIn(xml, "//Totaltime"), "1:40.00 1:40.50 1:42.00 1:42.00 1:45.01 2:04.00");
        EXPECT_EQ(textsIn(xml, "//Racepoints"), "0.00 3.65 14.60 14.60 36.57 175.20");
        // Here the racers without a result are grouped by kind: not started, not finished in
        // either run, disqualified. The printed report goes run by run and so has KRAL before
        // URBAN.
        EXPECT_EQ(textsIn(xml, "//AL_notranked//Lastname"), "TICHY MALY URBAN KRAL");
        EXPECT_EQ(textsIn(xml, "//Appliedpenalty"), "45.94");
    }

    /// The office has put in the three mailboxes, as the guide tells it to.
    void expectMailDraft()
    {
        // The addresses are stored directly in the settings and have to be there before the button
        // is clicked, because the draft takes its To, Cc and Bcc lines from them.
        settings().setpar("MAILFIS", "vysledky@example.org");
        settings().setpar("MAILMAKER", "autor@example.org");
        settings().setpar("MAILCOPY", "archiv@example.org");
        user.willAnswer("Ano");
        EXPECT_THAT(
            mailLines(fileOpenedBy("Odeslat výsledky do FIS")),
            IsSupersetOf({"To: vysledky@example.org", "Cc: autor@example.org", "Bcc: archiv@example.org",
                          "Subject: Výsledky lyžařských závodů: Špičák - SK Šumava - Zimní pohár",
                          "CZE0101.xml intact", "CZE5102.xml intact"}));
        // NOVOTNA is 1.50 behind 60.00, and 1010 x 1.50 / 60.00 = 25.25. Two finishers make no penalty.
        EXPECT_EQ(textsIn(path("CZE5102.xml"), "//Racepoints"), "0.00 25.25");
        EXPECT_EQ(textsIn(path("CZE5102.xml"), "//Appliedpenalty"), "-999.00");
    }

    void switchToTextList(const QString &report)
    {
        user.willMeet([&](QWidget &form) {
            auto &reports = child<QTableView>(form);
            // Column 0 holds the codes in row order, so the index of the code is its row. The row
            // has to be selected first, as the status chosen next applies to it.
            user.clickCell(reports, int(rowsOf(reports, {0}).indexOf(report)));
            user.choose(child<QComboBox>(form, "status"), "1 - textový report (QUENDO 2)");
        });
        user.click(window(), "Parametry sestav");
    }

    // The evening

    void deleteRaceByMistake()
    {
        // The men's race is the selected one. Once it is gone the window must move to the ladies'
        // race, which keeps its number 2.
        user.willAnswer("Ano");
        user.click(window(), "Smaž závod");
        EXPECT_EQ(inRace<QComboBox>("Combo2").currentText(), ladiesRace);
    }

    void restoreTheBackup()
    {
        // The backup has to contain the deleted race: the test selects it again after the restart
        // and compares its whole list.
        inForm("Obnovit", [&](QWidget &form) {
            user.clickCell(child<QListWidget>(form), 0);
            user.click(form, "Obnovit z vybrané zálohy ");
        });
        EXPECT_EQ(user.lastMessage().text, "Obnova dat byla úspěšně provedena.");
    }

    void chooseRace(const QString &text) { user.choose(inRace<QComboBox>("Combo2"), text); }

    // As a member it lasts for the whole test, across the restarts as well.
    InstalledPrograms programs{{InstalledPrograms::mailClient}};

private:
    // `work` runs while the click is still in progress. Callers count on that: they let it fill
    // local variables by reference and read them as soon as this returns.
    void inForm(const QString &button, const std::function<void(QWidget &)> &work)
    {
        user.willMeet(work);
        user.click(window(), button);
    }

    QStringList printed(const QString &output)
    {
        QStringList lines;
        // The cast throws if the button opens anything but a preview, for instance after the
        // report was switched to text.
        inForm(output, [&](QWidget &preview) { lines = dynamic_cast<Preview &>(preview).report().lines(); });
        return simplified(lines);
    }

    /// The path of the one file that the button hands to another program.
    QString fileOpenedBy(const QString &button)
    {
        user.click(window(), button);
        const QStringList files = user.takeOpenedFiles();
        // Exactly one file is expected since the last takeOpenedFiles(). With none, value(0) gives
        // an empty name, so the test reports the failure and goes on.
        EXPECT_EQ(files.size(), 1);
        return path(files.value(0));
    }

    QStringList listed(const QString &output)
    {
        return simplified(QString::fromUtf8(readFile(fileOpenedBy(output))).split(u'\n'));
    }

    /// Puts in the bibs that the lots gave: "#BERGER" becomes his bib.
    std::vector<QString> withBibs(QStringList lines)
    {
        // If BERGER drew 3, "1|#BERGER|510003" becomes "1|3|510003". The replacement looks at
        // plain text, so no surname in the table may be the beginning of another.
        for (const auto &[surname, bib] : m_bibs)
            lines.replaceInStrings(u'#' + surname, bib);
        return {lines.begin(), lines.end()};
    }

    /// The surnames of a list by their number in that column.
    static QMap<int, QString> inOrderOf(const QTableView &list, const QString &heading)
    {
        // Expects the surname to the left of the numbered column. Numbers are compared as
        // integers, so 10 comes after 9; an empty cell counts as 0, and of rows with equal numbers
        // only the last is kept.
        QMap<int, QString> surnames;
        for (const QString &row : rowsUnder(list, {"Příjmení", heading}))
            surnames[row.section(u'|', 1).toInt()] = row.section(u'|', 0, 0);
        return surnames;
    }

    /// Gives the bibs after `makeStartOrder`, and notes them.
    QStringList draw(const std::function<void(QWidget &)> &makeStartOrder)
    {
        QMap<int, QString> wearers;
        inForm("Příprava 1. kola", [&](QWidget &form) {
            makeStartOrder(form);
            user.click(form, "Přiřadit ");
            wearers = inOrderOf(child<QTableView>(form), "St. číslo");
        });
        // Both draws write into the same map, so a surname may occur only once in the two races
        // together.
        for (const auto &[bib, surname] : wearers.asKeyValueRange())
            m_bibs[surname] = QString::number(bib);
        return wearers.values();
    }

    // Plays one run in the order of the day. Each start is sent before the finish of the racer
    // ahead, so two are on the course at once. If the first starts at 34230 and needs 50.00, the
    // second start goes out at 34260 and then the first finish at 34280. A surname missing from
    // `hill` throws.
    void sendDown(QWidget &form, int kz, const QStringList &startOrder, const Hill &hill)
    {
        const auto arrive = [&](Time time) {
            if (time != falls)
                return impulse(finishChannel, m_clock + time);
            // The one who falls started before the other racer on the course, so his is the top
            // row.
            user.clickCell(child<QTableView>(form, QString("OTC%1GRD1024").arg(kz)), 0);
            user.click(form, "> DNF");
        };
        std::optional<Time> ahead; // of the one who started at `m_clock`
        for (const QString &surname : startOrder) {
            // This must be clicked when his turn comes, before the next start impulse, which would
            // otherwise be taken for his. Nobody left the start, so neither the clock nor the
            // racer ahead changes.
            if (hill.at(surname) == staysAway) {
                user.click(form, "> DNS");
                continue;
            }
            impulse(startChannel, m_clock + startInterval);
            // `m_clock` is still the start time of the racer ahead, so his finish has to be sent
            // before the clock moves on below.
            if (ahead)
                arrive(*ahead);
            ahead = hill.at(surname);
            m_clock += startInterval;
        }
        // The last racer has nobody behind him to trigger his finish. value() throws if nobody
        // started.
        arrive(ahead.value());
        // An hour's gap puts the next run's times of day later than the ones already sent.
        m_clock += 3600_sec;
    }

    void impulse(int channel, Time timeOfDay)
    {
        // A limit and not a delay: the wait ends as soon as the line is stored.
        constexpr int patienceMs = 60'000;
        // Counted before sending, so that the new line cannot slip into the old count. Waiting for
        // each line keeps them in order and lets the form handle events meanwhile.
        const int before = db().count<Radkymereni>();
        m_device.send(raceTimeLine(channel, timeOfDay));
        EXPECT_TRUE(QTest::qWaitFor([&] { return db().count<Radkymereni>() > before; }, patienceMs));
    }

    // The device is set up before the test body calls start(), and it keeps running with the clock
    // while the program is restarted.
    TimingDevice m_device{office().folder()};
    Time m_clock = 34200_sec; // 9:30
    std::map<QString, QString> m_bibs;
};

TEST_F(RaceDay, FromAnEmptyFolderToTheMailedResults)
{
    start();
    user.click(window(), "Přidej sérii");
    user.click(window(), "Přidej závod");
    enterCategories();
    importFisList();
    describeSeries();
    describeRace("Muži", "Slalom", "0101", 2, "730");
    user.click(window(), "Přidej závod");
    describeRace("Ženy", "Obří slalom", "5102", 1, "1010");

    registerEverybody();
    enterCourseAndJury();
    const QStringList men = drawMen();
    chooseRace(ladiesRace);
    const QStringList ladies = drawLadies();
    // Stops here if the preparation went wrong; otherwise timing could wait a full minute for each
    // impulse that is not stored.
    ASSERT_FALSE(HasFailure());

    // Both displays are switched on, so the timing below runs with them open.
    user.click(window(), "Prezentační okno");
    user.click(window(), "Tabule");
    EXPECT_THAT(timeRun(1, ladies, {{"NOVOTNA", 61.50_sec}, {"BILA", 60.00_sec}}),
                ElementsAre("1|BILA Hana|1:00.00|0.00", "2|NOVOTNA Eva|1:01.50|25.25"));

    // The timing form gives every finisher race points on the F value of his race. After run 1 the best
    // is KRAL's 49.80, so HORSKY's 0.20 behind is 730 x 0.20 / 49.80 = 2.9317, BERGER's 0.60 is 8.7952,
    // VESELY's 1.20 is 17.5904, SIMEK's 1.70 is 24.9197, ZEMAN's 2.45 is 35.9137, URBAN's 3.20 is
    // 46.9076 and Šťastný's 8.20 is 120.2008. After run 2 they are those of the results below.
    chooseRace(mensRace);
    EXPECT_THAT(timeRun(1, men,
                        {{"TICHY", staysAway},
                         {"HORSKY", 50.00_sec},
                         {"BERGER", 50.40_sec},
                         {"KRAL", 49.80_sec},
                         {"VESELY", 51.00_sec},
                         {"SIMEK", 51.50_sec},
                         {"MALY", falls},
                         {"ZEMAN", 52.25_sec},
                         {"URBAN", 53.00_sec},
                         {"Šťastný", 58.00_sec}}),
                ElementsAre("1|KRAL Jan|0:49.80|0.00", "2|HORSKY Adam|0:50.00|2.93",
                            "3|BERGER Lukas|0:50.40|8.80", "4|VESELY Petr|0:51.00|17.59",
                            "5|SIMEK Ota|0:51.50|24.92", "6|ZEMAN Filip|0:52.25|35.91",
                            "7|URBAN Marek|0:53.00|46.91", "8|Šťastný Vojtěch|0:58.00|120.20"));
    disqualify("KRAL", "14");
    exitAndStart(); // the computer is switched off for lunch

    // Without KRAL the best three are HORSKY, BERGER and VESELY, who start in reverse.
    const QStringList secondRun{"VESELY", "BERGER", "HORSKY", "SIMEK", "ZEMAN", "URBAN", "Šťastný"};
    // A wrong order would give times to the wrong racers and spoil the checks after it, so the
    // test ends here in that case.
    ASSERT_EQ(orderSecondRun(), secondRun);
    // The timing form counts on through equal times; only the results share a place.
    EXPECT_THAT(timeRun(2, secondRun,
                        {{"VESELY", 51.00_sec},
                         {"BERGER", 49.60_sec},
                         {"HORSKY", 50.50_sec},
                         {"SIMEK", 50.50_sec},
                         {"ZEMAN", 52.76_sec},
                         {"URBAN", falls},
                         {"Šťastný", 66.00_sec}}),
                ElementsAre("1|BERGER Lukas|1:40.00|0.00", "2|HORSKY Adam|1:40.50|3.65",
                            "3|SIMEK Ota|1:42.00|14.60", "4|VESELY Petr|1:42.00|14.60",
                            "5|ZEMAN Filip|1:45.01|36.57", "6|Šťastný Vojtěch|2:04.00|175.20"));
    EXPECT_THAT(user.takeMessages(), IsEmpty());

    expectFinalReport();
    expectPenalty();
    // The preview has been read by now; from here on the same button delivers a text file.
    switchToTextList("72A");
    expectFinalTextList();
    expectXml();
    expectMailDraft();

    // Drops what the exports and the mail draft reported, so that the backup's message stands
    // alone.
    user.takeMessages();
    user.click(window(), "Zálohovat");
    EXPECT_THAT(user.takeMessages(), ElementsAre("Záloha byla vytvořena"));
    deleteRaceByMistake();
    restoreTheBackup();
    // The restored data must also survive a new start, and the same list has to come out again.
    exitAndStart();
    chooseRace(mensRace);
    expectFinalTextList();
}

} // namespace
} // namespace quendo
