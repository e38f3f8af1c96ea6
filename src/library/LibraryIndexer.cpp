// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryIndexer.h"

#include "app/CompareRuns.h"
#include "reading/ResultKinds.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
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

    // Read on all cores while this thread writes what was read, a batch a transaction, in the
    // order of the files; readers keep at most a few batches ahead, and Cancel waits for no more
    // than the files being read.
    const int jobs = options.jobs > 0 ? options.jobs : std::max(1, QThread::idealThreadCount());
    const qsizetype total = toRead.size();
    std::vector<Library::Run> runs(static_cast<std::size_t>(total));
    std::vector<char> ready(static_cast<std::size_t>(total), 0);
    std::mutex mutex;
    std::condition_variable changed;
    qsizetype next = 0, written = 0;
    bool stop = false;
    const auto reader = [&] {
        for (;;) {
            qsizetype i = 0;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || next >= total || next < written + 4 * Batch; });
                if (stop || next >= total) return;
                i = next++;
            }
            const QString& path = toRead[i];
            Library::Run run =
                Library::FromRead(CompareRuns::Read(path), identities[std::size_t(i)], Library::ContentHash(path));
            {
                const std::lock_guard lock(mutex);
                runs[std::size_t(i)] = std::move(run);
                ready[std::size_t(i)] = 1;
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < std::min<qsizetype>(jobs, total); ++j) threads.emplace_back(reader);
    QSet<qint64> foundAgain;
    for (qsizetype start = 0; start < total; start += Batch) {
        if (options.cancel && options.cancel->load()) {
            outcome.cancelled = true;
            break;
        }
        const qsizetype count = std::min<qsizetype>(Batch, total - start);
        std::vector<Library::Run> batch;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] {
                return std::all_of(ready.begin() + start, ready.begin() + start + count, [](char r) { return r != 0; });
            });
            for (qsizetype i = start; i < start + count; ++i) batch.push_back(std::move(runs[std::size_t(i)]));
        }
        for (Library::Run& run : batch) {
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
        const bool put = store.Put(batch, &outcome.error);
        {
            const std::lock_guard lock(mutex);
            written = start + count;
            stop = !put;
        }
        changed.notify_all();
        if (!put) break;
        outcome.read += int(count);
        if (options.progress) options.progress(int(start + count), int(total));
    }
    {
        const std::lock_guard lock(mutex);
        stop = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads) thread.join();
    if (!outcome.error.isEmpty()) return outcome;
    if (outcome.cancelled) return outcome;
    vanished.erase(std::remove_if(vanished.begin(), vanished.end(), [&](qint64 id) { return foundAgain.contains(id); }),
                   vanished.end());
    if (!vanished.empty() &&
        !store.MarkGone(vanished,
                        // Kept in the library as it is said: the same words for every program that reads it.
                        QStringLiteral("Not found at its path since %1.")
                            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
                        &outcome.error))
        return outcome;
    outcome.gone = int(vanished.size());
    return outcome;
}

// A count's text in the language installed; with none (the command line), its English form
// made here: "1 file", "3 files".
QString Counted(const char* source, int count) {
    const QString text = QCoreApplication::translate("LibraryIndexer", source, nullptr, count);
    return text.contains(QLatin1String("(s)")) ? QString(text).replace(QLatin1String("(s)"), count == 1 ? "" : "s")
                                               : text;
}

QString Summary(const Outcome& outcome) {
    // Each part after the first brings its separator, which another language may write otherwise.
    //: the summary of reading the library's folders: files found, then how many of them were read or unchanged
    QString text = Counted(QT_TRANSLATE_N_NOOP("LibraryIndexer", "%n file(s): %1 read, %2 unchanged"), outcome.found)
                       .arg(outcome.read)
                       .arg(outcome.unchanged);
    if (outcome.renamed > 0)
        //: added to the summary of reading the library's folders, its separator first
        text += QCoreApplication::translate("LibraryIndexer", ", %1 renamed or moved").arg(outcome.renamed);
    if (outcome.gone > 0)
        //: added to the summary of reading the library's folders, its separator first: runs whose files went
        text += QCoreApplication::translate("LibraryIndexer", ", %1 gone").arg(outcome.gone);
    if (!outcome.failures.isEmpty())
        //: added to the summary of reading the library's folders, its separator first: files that could not be read
        text += QCoreApplication::translate("LibraryIndexer", "; %1 could not be read").arg(outcome.failures.size());
    if (!outcome.unreadableFolders.isEmpty())
        //: added to the summary of reading the library's folders, its separator first
        text += Counted(QT_TRANSLATE_N_NOOP("LibraryIndexer", "; %n folder(s) could not be listed"),
                        int(outcome.unreadableFolders.size()));
    if (outcome.cancelled)
        //: ends the summary of reading the library's folders when the user stopped it, its separator first
        text += QCoreApplication::translate("LibraryIndexer", "; stopped");
    return text;
}

}  // namespace LibraryIndexer
