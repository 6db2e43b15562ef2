#pragma once

#include "platform/files.h"
#include "platform/report/form_file.h"
#include "platform/report/report.h"
#include "support/print_queue.h"
#include "support/printers.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace quendo {

/// A folder for forms, and a race to print through them.
class ReportTest : public testing::Test
{
protected:
    ReportTest()
    {
        data.header = {{"Title", "runs"}, {{QString("Pohár"), qint64(2)}}};
        data.tables["racers"] = {{"bib", "club", "time"}, {}};
        data.tables["out"] = {{"bib"}, {}};
    }

    /// One racer for each letter, which is his club; they have the bibs 1, 2, 3 and so on.
    void givenRacers(const QString &clubs)
    {
        auto &rows = data.tables["racers"].rows;
        for (const QChar club : clubs)
            rows.push_back({qint64(rows.size() + 1), QString(club), Decimal<3>::fromUnits(61'239)});
    }

    void givenFile(const QString &name, const QString &content)
    {
        folder.mkpath(QFileInfo(name).path());
        writeFile(folder.filePath(name), content.toUtf8());
    }

    /// The page has room for 277 mm of bands.
    Report reportOf(const QString &bands)
    {
        givenFile("form.frx", "<report>" + bands + "</report>");
        return Report::load(folder, "form.frx", data);
    }

    QTemporaryDir temporary;
    QDir folder{temporary.path()};
    ReportData data;
};

} // namespace quendo
