// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryIndexer.h"

#include "app/CompareRuns.h"
#include "reading/ResultKinds.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <thread>

namespace LibraryIndexer {
namespace {

constexpr int Batch = 128;  // files read and written in one transaction

bool IsResultName(const QString& name) {
    switch (ResultKinds::KindOfName(name)) {
        case ResultKinds::Kind::ThreeDMark:
        case ResultKinds::Kind::PCMark:
        case ResultKinds::Kind::Current3DMark:
        case ResultKinds::Kind::ThreeDMark11: return true;
        default: return false;
    }
}

QString Absolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

QStringList ResultFiles(const QStringList& folders, QStringList* unreadable) {
    QStringList files;
    QSet<QString> seen;  // folders walked, by their real path: a loop of links ends here
    QStringList pending;
    for (const QString& folder : folders) pending << Absolute(folder);
    while (!pending.isEmpty()) {
        const QString folder = pending.takeLast();
        const QString real = QFileInfo(folder).canonicalFilePath();
        if (real.isEmpty() || seen.contains(real)) continue;
        seen.insert(real);
        QDir dir(folder);
        if (!dir.isReadable()) {
            if (unreadable) *unreadable << folder;
            continue;
        }
        const QFileInfoList entries =
            dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
        for (const QFileInfo& entry : entries) {
            if (entry.isDir())
                pending << entry.absoluteFilePath();
            else if (entry.isFile() && IsResultName(entry.fileName()))
                files << QDir::cleanPath(entry.absoluteFilePath());
        }
    }
    files.sort();
    files.removeDuplicates();
    return files;
}

Outcome Index(LibraryStore& store, const QStringList& folders, const Options& options) {
    Outcome outcome;
    const QStringList files = ResultFiles(folders, &outcome.unreadableFolders);
    Outcome indexed = IndexFiles(store, files, folders, options);
    indexed.unreadableFolders = outcome.unreadableFolders + indexed.unreadableFolders;
    return indexed;
}

Outcome IndexFiles(LibraryStore& store, const QStringList& files, const QStringList& folders, const Options& options) {
    Outcome outcome;
    outcome.found = int(files.size());
    QHash<QString, LibraryStore::Known> known = store.KnownRuns();

    // Identity checks alone: a file known with the same size, time and inode is not opened.
    QStringList toRead;
    std::vector<Library::Identity> identities;
    QSet<QString> present;
    for (const QString& file : files) {
        const QString path = Absolute(file);
        present.insert(path);
        const Library::Identity identity = Library::IdentityOf(path);
        const auto k = known.constFind(path);
        if (k != known.constEnd() && k->identity == identity && k->state != Library::State::Gone) {
            ++outcome.unchanged;
            continue;
        }
        toRead << path;
        identities.push_back(identity);
    }

    // Known runs under the folders that are not there any more: gone, unless found again below
    // under another name.
    QHash<QString, qint64> vanishedByHash;
    std::vector<qint64> vanished;
    QStringList under;
    for (const QString& folder : folders) under << Absolute(folder) + u'/';
    for (auto k = known.constBegin(); k != known.constEnd(); ++k) {
        if (present.contains(k.key()) || k->state == Library::State::Gone) continue;
        const bool inFolders =
            std::any_of(under.begin(), under.end(), [&](const QString& f) { return k.key().startsWith(f); });
        if (!inFolders || QFileInfo::exists(k.key())) continue;
        vanished.push_back(k->id);
        if (!k->hash.isEmpty()) vanishedByHash.insert(k->hash, k->id);
    }

    // Read on all cores, a batch at a time: each batch is one transaction, and Cancel waits for
    // no more than one.
    int jobs = options.jobs > 0 ? options.jobs : std::max(1, QThread::idealThreadCount());
    QSet<qint64> foundAgain;
    for (qsizetype start = 0; start < toRead.size(); start += Batch) {
        if (options.cancel && options.cancel->load()) {
            outcome.cancelled = true;
            break;
        }
        const qsizetype count = std::min<qsizetype>(Batch, toRead.size() - start);
        std::vector<Library::Run> runs(std::size_t(count), Library::Run{});
        std::atomic<qsizetype> next{0};
        const auto work = [&] {
            for (qsizetype i = next++; i < count; i = next++) {
                const QString& path = toRead[start + i];
                runs[std::size_t(i)] = Library::FromRead(CompareRuns::Read(path), identities[std::size_t(start + i)],
                                                         Library::ContentHash(path));
            }
        };
        std::vector<std::thread> threads;
        for (int j = 1; j < std::min<int>(jobs, int(count)); ++j) threads.emplace_back(work);
        work();
        for (std::thread& thread : threads) thread.join();
        for (Library::Run& run : runs) {
            const auto k = known.constFind(run.path);
            if (k != known.constEnd()) {
                run.id = k->id;
            } else if (const auto moved = vanishedByHash.constFind(run.hash);
                       !run.hash.isEmpty() && moved != vanishedByHash.constEnd() && !foundAgain.contains(*moved)) {
                // The same content under another name: the file was renamed or moved.
                run.id = *moved;
                foundAgain.insert(*moved);
                ++outcome.renamed;
            }
            if (run.state == Library::State::Broken) outcome.failures << run.path + QStringLiteral(": ") + run.reason;
        }
        if (!store.Put(runs, &outcome.error)) return outcome;
        outcome.read += int(count);
        if (options.progress) options.progress(int(start + count), int(toRead.size()));
    }
    if (outcome.cancelled) return outcome;
    vanished.erase(std::remove_if(vanished.begin(), vanished.end(), [&](qint64 id) { return foundAgain.contains(id); }),
                   vanished.end());
    if (!vanished.empty() &&
        !store.MarkGone(vanished,
                        QStringLiteral("Not found at its path since %1.")
                            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
                        &outcome.error))
        return outcome;
    outcome.gone = int(vanished.size());
    return outcome;
}

QString Summary(const Outcome& outcome) {
    QString text =
        QStringLiteral("%1 files: %2 read, %3 unchanged").arg(outcome.found).arg(outcome.read).arg(outcome.unchanged);
    if (outcome.renamed > 0) text += QStringLiteral(", %1 renamed or moved").arg(outcome.renamed);
    if (outcome.gone > 0) text += QStringLiteral(", %1 gone").arg(outcome.gone);
    if (!outcome.failures.isEmpty()) text += QStringLiteral("; %1 could not be read").arg(outcome.failures.size());
    if (!outcome.unreadableFolders.isEmpty())
        text += QStringLiteral("; %1 folders could not be listed").arg(outcome.unreadableFolders.size());
    if (outcome.cancelled) text += QStringLiteral("; stopped");
    return text;
}

}  // namespace LibraryIndexer
