// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/LibraryOutput.h"

#include "output/mAppWriteData.h"
#include "system/mNumberFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace LibraryOutput {
namespace {

// Gives the verdict's reason only when a verdict exists for the run's id and is flagged. A run
// with no verdict, or an unflagged one, gets an empty string, which Csv writes as an empty cell
// and Json leaves out.
QString Regression(const Library::Run& run, const QHash<qint64, Regressions::Verdict>& verdicts) {
    const auto v = verdicts.constFind(run.id);
    return v != verdicts.constEnd() && v->flagged ? v->reason : QString();
}

}  // namespace

// Read falls through to the return after the switch, and so does any value the three cases do not
// name.
QString StateName(Library::State state) {
    switch (state) {
        case Library::State::Broken: return QStringLiteral("broken");
        case Library::State::Gone: return QStringLiteral("gone");
        case Library::State::Read: break;
    }
    return QStringLiteral("read");
}

// The header and each row must keep the same order: six text cells, the score, then nine text
// cells, sixteen in all. Adding a column means changing the header string and one of the two field
// lists together.
QByteArray Csv(const std::vector<Library::Run>& runs, const QHash<qint64, Regressions::Verdict>& verdicts) {
    QString text = QStringLiteral(
        "file,state,date,benchmark,preset,score_name,score,gpu,driver,cpu,memory,os,resolution,flags,reason,"
        "regression\r\n");
    for (const Library::Run& run : runs) {
        QStringList cells;
        for (const QString& field :
             {run.path, StateName(run.state), run.date, run.benchmark, run.preset, run.scoreName})
            cells << mAppWriteData::CsvField(field);
        // A NaN score stands for no score and leaves the cell empty. A number is written without
        // CsvField, so it is never quoted.
        cells << (std::isnan(run.score) ? QString() : mNumberFormat::PlainNumber(run.score));
        for (const QString& field : {run.gpu, run.driver, run.cpu, run.memory, run.os, run.resolution, run.flags,
                                     run.reason, Regression(run, verdicts)})
            cells << mAppWriteData::CsvField(field);
        text += cells.join(u',') + QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

// Unlike the CSV, which keeps every column, an object drops each text key whose value is empty. It
// always has "file" and "state", and "score" only when the score is not NaN.
QByteArray Json(const std::vector<Library::Run>& runs, const QHash<qint64, Regressions::Verdict>& verdicts) {
    QJsonArray array;
    for (const Library::Run& run : runs) {
        QJsonObject object{{QStringLiteral("file"), run.path}, {QStringLiteral("state"), StateName(run.state)}};
        const std::pair<const char*, QString> texts[] = {{"date", run.date},
                                                         {"benchmark", run.benchmark},
                                                         {"preset", run.preset},
                                                         {"score_name", run.scoreName},
                                                         {"gpu", run.gpu},
                                                         {"driver", run.driver},
                                                         {"cpu", run.cpu},
                                                         {"memory", run.memory},
                                                         {"os", run.os},
                                                         {"resolution", run.resolution},
                                                         {"flags", run.flags},
                                                         {"reason", run.reason},
                                                         {"regression", Regression(run, verdicts)}};
        // The key order in the output is QJsonObject's own sorted order, not the order of this
        // list.
        for (const auto& [key, value] : texts)
            if (!value.isEmpty()) object.insert(QLatin1String(key), value);
        if (!std::isnan(run.score)) object.insert(QStringLiteral("score"), run.score);
        array.append(object);
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

}  // namespace LibraryOutput
