#pragma once

#include "library/entry_tables.h"
#include "platform/ui/fields.h"
#include "timing/time_format.h"

class QButtonGroup;
class QSpinBox;

namespace quendo {

class Office;
class TimeBoxes;

/// Corrects the run records of one run by hand, one competitor after another. "OK" writes and stays open.
class Oprava : public Form
{
    Q_OBJECT

public:
    /// `kod` is the competitor shown first.
    Oprava(Office &office, RunKey run, int kod, TimeFormat format, QWidget *parent);

signals:
    /// A correction has been written.
    void corrected();

private:
    QLayout *competitorBoxes();
    QWidget *statusOptions();
    QLayout *reportBoxes();

    void showCompetitor(const Zavodnik &entry);
    void readRecord();
    void showRecord();
    void showOption();
    void showTimes();
    void offerRunTime();
    void apply();

    Office &m_office;
    RunKey m_run;
    std::optional<int> m_kod;
    std::optional<Kolozavodnika> m_shown; ///< the record as the boxes were filled from it

    QSpinBox *m_bib;
    QLabel *m_name;
    QButtonGroup *m_options;
    TimeBoxes *m_start;
    TimeBoxes *m_intermediate;
    TimeBoxes *m_finish;
    TimeBoxes *m_runTime;
    FieldSet m_report;
};

} // namespace quendo
