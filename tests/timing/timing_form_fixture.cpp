/*
 * Sets up a small race and drives its timing form for the tests. `open` replaces the form and sets
 * the run in which `list`, and through it `bibsIn` and `choose`, look. `willType` only queues
 * keys, so it comes before the click that raises the dialog.
 */
#include "timing/timing_form_fixture.h"

namespace quendo {

TimingFormTest::TimingFormTest()
{
    givenRace({.fvalue = 730});
    for (int bib = 11; bib <= 14; ++bib)
        givenRacer(bib);
}

void TimingFormTest::givenRacer(int bib)
{
    const QStringList surnames{"Procházka", "Novák", "Šťastný", "Černý", "Křivohlávek"};
    // `bib2` falls as the bib rises, 89 for 11 and 86 for 14, and the second run is expected in
    // that order, with 14 first.
    givenEntry({.kod = codeOf(bib),
                .jmeno = bib % 2 ? "Jan" : "Vojtěch",
                .prijmeni = surnames[bib % surnames.size()],
                .nat = "CZE",
                .tj = bib % 2 ? "LOKTR" : "SK Špičák",
                .bib = bib - 10,
                .startnr = bib,
                .bib2 = 100 - bib});
}

void TimingFormTest::open(int kz, const QString &typmereni, KolozavoduForm::Spectators spectators)
{
    if (m_form)
        m_form->close();
    if (!typmereni.isEmpty())
        db().execute("UPDATE souborzavodu SET typmereni = ?", typmereni);
    m_kz = kz;
    m_form.emplace(office(), RunKey{race, kz}, m_AktCursor, std::move(spectators), nullptr);
    user.open(*m_form);
}

Grid &TimingFormTest::list(const QString &name)
{
    // Names with D keep the 1 in both runs: in run 2 it is "DNS1GRD1024" but "WFS2GRD1024".
    return child<Grid>(form(), name + QString::number(name.startsWith(u'D') ? 1 : m_kz) + "GRD1024");
}

QString TimingFormTest::bibsIn(const QString &name)
{
    return rowsOf(list(name), {name == u"POR" ? 1 : 0}).join(u' ');
}

void TimingFormTest::choose(const QString &name, int bib)
{
    user.clickCell(list(name), int(bibsIn(name).split(u' ').indexOf(QString::number(bib))));
}

void TimingFormTest::willType(const QString &keys, const std::function<void()> &meanwhile)
{
    // Captured by copy, because the dialog appears after this function has returned.
    user.willMeet([=, this](QWidget &) {
        if (meanwhile)
            meanwhile();
        user.type(keys);
    });
}

} // namespace quendo
