#pragma once

#include "support/office_test.h"
#include "timing/ui/kolozavodu_form.h"

namespace quendo {

/// A race with F = 730 and four racers, who start in the order of their bibs 11 to 14. The code of each
/// is 1000 less his bib, so that no list comes out right by following the codes.
class TimingFormTest : public OfficeTest
{
protected:
    using Rows = QStringList;

    TimingFormTest();

    static int codeOf(int bib) { return 1000 - bib; }
    void givenRacer(int bib);

    /// Closes the form if it is open, and opens it.
    void open(int kz = 1, const QString &typmereni = {}, KolozavoduForm::Spectators spectators = {});
    KolozavoduForm &form() { return *m_form; }

    /// `name` is "WFS", "OTC", "QLF", "POR", "DNS", "DNF" or "DSQ".
    Grid &list(const QString &name);
    /// The bibs of a list from the top down: "11 12".
    QString bibsIn(const QString &name);
    void choose(const QString &name, int bib);
    Kolozavodnika recordOf(int bib) { return runRecord(codeOf(bib), m_kz); }

    /// The next time dialog gets these keys, after `meanwhile` has happened under it.
    void willType(const QString &keys, const std::function<void()> &meanwhile = {});

private:
    int m_kz = 1;
    std::optional<StatusList> m_AktCursor;
    std::optional<KolozavoduForm> m_form;
};

/// A spectators' window that only reports its refreshes.
class WatchingWindow : public SpectatorWindow
{
public:
    WatchingWindow(
        Office &office, RunKey run, std::function<void(int lastzav)> onRefresh = [](int) {})
        : SpectatorWindow(office)
        , m_onRefresh(std::move(onRefresh))
    {
        switchTo(run);
    }

private:
    void createLists(int) final {}
    void showLists(const StatusLists &, int, int lastzav) final { m_onRefresh(lastzav); }

    std::function<void(int)> m_onRefresh;
};

} // namespace quendo
