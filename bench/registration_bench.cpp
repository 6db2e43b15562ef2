/*
 * Times work in the registration form and the start-list form beside a main list of 10,000 skiers.
 * The first three benchmarks share `OpenRegistration`, which fills a new folder with
 * `prepareSeries()` and shows the form before any clock starts; the last fills the same series but
 * opens its own form. Clicks are followed by a round of event processing, so that painting counts
 * too.
 */
#include "library/reference_tables.h"
#include "lists/grid.h"
#include "preparation/registration.h"
#include "preparation/start_list_import.h"
#include "preparation/ui/impzav_form.h"
#include "preparation/ui/prezentace.h"
#include "support.h"
#include "support/user.h"

#include <QApplication>

namespace quendo {
namespace {

constexpr int listedSkiers = 10000;
// These keys must name the series and one of the races that `prepareSeries()` inserts.
constexpr Selection firstRace{1, RaceKey{1, 1}};

/// A series of ten races, whose main list holds 10,000 skiers and whose secondary list every fifth of them.
/// The first 500 are registered.
void prepareSeries(Database &db)
{
    // One transaction means one commit for the 12,000 list rows (10,000 in the main list, 2,000 in
    // the secondary one) and all the rest.
    db.transaction([&] {
        db.insert(Kategorie{.kat = "MI", .muz = true, .textc = "Muži"});
        db.insert(Souborzavodu{.sz = 1, .nat = "CZE", .listina = 1, .list2 = 2});
        for (int zavod = 1; zavod <= 10; ++zavod)
            db.insert(Zavody{.sz = 1, .zavod = zavod, .kategorie = "MI", .disciplina = "SL", .pocetkol = 2});
        for (int number = 0; number < listedSkiers; ++number) {
            Vlb entry;
            // Only the `Skier` part of the entry is assigned here; the list number is set by the
            // loop below.
            static_cast<Skier &>(entry) = sampleSkier(number);
            // Skier 5 is stored in lists 1 and 2, skier 6 in list 1 alone.
            for (entry.listina = 1; entry.listina <= (number % 5 == 0 ? 2 : 1); ++entry.listina)
                db.insert(entry);
            if (number < 500)
                pridejho(db, 1, entry);
        }
    });
}

void showPainted(QWidget &form)
{
    // `show()` leaves the painting to the event loop. Processing the events here keeps that first
    // painting out of the figures taken later.
    form.show();
    QApplication::processEvents();
}

void clickAndPaint(QWidget &form, const QString &caption)
{
    buttonOf(form, caption).click();
    QApplication::processEvents();
}

struct OpenRegistration
{
    OpenRegistration()
    {
        prepareSeries(office->db());
        showPainted(form.emplace(*office, firstRace));
    }

    void search(const QString &name)
    {
        child<QLineEdit>(*form, "hljmeno").setText(name);
        clickAndPaint(*form, "Hledat");
    }

    // The office is declared before the form, so it is destroyed after it and outlives the form's
    // reference to it.
    BenchOffice office;
    std::optional<Prezentace> form;
};

void nameSearch(benchmark::State &state)
{
    OpenRegistration open;
    int round = 0;
    // The two names alternate, starting with "dvorak", so no search repeats the one just before
    // it.
    const auto search = [&] { open.search(++round % 2 ? "dvorak" : "Kříž"); };
    for (auto _ : state)
        judge(state, "search by name among 10,000 skiers", medianMs(20, search), 50, "ms");
}
BENCHMARK(nameSearch)->Iterations(1);

void registeringHit(benchmark::State &state)
{
    OpenRegistration open;
    open.search("dvorak");
    auto &hits = child<Grid>(*open.form, "PREFNDGRD");
    // Starts one past the last row, since `add` steps back before it selects. Each of the 20
    // repeats thus takes another hit, and the search must have found at least 20.
    int row = hits.rowCount();
    const auto add = [&] {
        hits.setCurrentRow(--row);
        clickAndPaint(*open.form, "Přidat do závodu");
    };
    for (auto _ : state)
        judge(state, "registering a hit beside 500 others", medianMs(20, add), 50, "ms");
}
BENCHMARK(registeringHit)->Iterations(1);

void closingRegistration(benchmark::State &state)
{
    OpenRegistration open;
    for (auto _ : state) {
        // A form can be closed only once, so this is a single measurement and not a median.
        judge(state, "closing a registration of 500 skiers in 10 races",
              elapsedMs([&] { open.form->close(); }), 500, "ms");
    }
}
BENCHMARK(closingRegistration)->Iterations(1);

void startListComparison(benchmark::State &state)
{
    BenchOffice office;
    prepareSeries(office->db());
    std::vector<Impzav> rows;
    for (int number = 0; number < 300; ++number) {
        // Names that nobody has are the slowest: each is held against the whole list.
        const Skier skier = sampleSkier(number);
        rows.push_back({.jmeno = skier.jmeno, .prijmeni = skier.prijmeni + "ek"});
    }
    loadImportRows(office->db(), rows, false);
    ImpzavForm form(*office, 1);
    showPainted(form);
    for (auto _ : state) {
        judge(state, "comparing 300 start-list rows with 10,000 skiers",
              elapsedMs([&] { clickAndPaint(form, "Porovnat s LB (0->1,2,3)"); }), 500, "ms");
    }
}
BENCHMARK(startListComparison)->Iterations(1);

} // namespace
} // namespace quendo
