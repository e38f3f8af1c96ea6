// SPDX-License-Identifier: GPL-3.0-or-later
#include "reading/mUnZip.h"

#include "reading/ZipLibrary.h"
#include "system/mFileObj.h"
#include "system/mNumberFormat.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace mUnZip {
namespace {

// The reasons a read gives, one sentence a line, as the user is told them.
void Say(QString& said, const QString& line) {
    said += line;
    said += QLatin1String("\r\n");
}

// Only the window's thread has a window to keep alive; other threads, and programs without
// windows, have no events to process (asking costs a system call).
void ProcessPendingEvents() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread() && app->inherits("QGuiApplication"))
        QCoreApplication::processEvents();
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

struct Entry {
    zip_uint64_t index;
    QString storedName;
    QString bareName;
    zip_uint64_t size;
    bool atRoot;  // stored without a folder
};

// The entries of an archive with usable bare names, in order, and where each bare name (in lower
// case) is: listed once an archive, however many members are read from it.
struct EntryIndex {
    std::vector<Entry> entries;
    QHash<QString, std::vector<size_t>> byName;
};

// A member a look read whole and checked (its size and checksum), for the read that follows.
struct WholeMember {
    zip_uint64_t index = 0;
    QByteArray bytes;
    bool held = false;
};

// The archive a look left open inside a KeepOpen scope, for the read of the same file that follows
// it in this thread (the look at its kind, then the read of its members): opened and its
// directory read once, not twice, and a member the look read whole not inflated again.
class KeptArchive {
public:
    ~KeptArchive() { Drop(); }
    void Keep(const ZipLibrary& lib, const QString& path, const struct stat& identity, zip_t* handle,
              std::shared_ptr<const EntryIndex> index, WholeMember whole) {
        Drop();
        m_lib = &lib;
        m_path = path;
        m_identity = identity;
        m_handle = handle;
        m_index = std::move(index);
        m_whole = std::move(whole);
    }
    // The kept archive when it is still what the path names (device, inode, size and times); null
    // otherwise. Either way nothing stays kept.
    zip_t* Take(const ZipLibrary& lib, const QString& path, struct stat& identity,
                std::shared_ptr<const EntryIndex>& index, WholeMember& whole) {
        zip_t* taken = nullptr;
        struct stat now {};
        if (m_handle && m_lib == &lib && m_path == path && stat(mFileObj::NativePath(path).constData(), &now) == 0 &&
            SameFile(now, m_identity)) {
            taken = std::exchange(m_handle, nullptr);
            identity = m_identity;
            index = std::move(m_index);
            whole = std::move(m_whole);
        }
        Drop();
        return taken;
    }
    void Drop() {
        if (m_handle) m_lib->discard(m_handle);
        m_handle = nullptr;
        m_path.clear();
        m_index.reset();
        m_whole = {};
    }

private:
    const ZipLibrary* m_lib = nullptr;
    QString m_path;
    struct stat m_identity {};
    zip_t* m_handle = nullptr;
    std::shared_ptr<const EntryIndex> m_index;
    WholeMember m_whole;
};

thread_local KeptArchive g_kept;
thread_local int g_keepOpen = 0;  // the KeepOpen scopes alive in this thread

// An open archive, discarded when done with, or kept for the next look at the same file.
struct Archive {
    const ZipLibrary& lib;
    zip_t* handle = nullptr;
    QString keepAs;  // the path it is kept under; empty: discarded
    struct stat identity {};
    std::shared_ptr<const EntryIndex> index;  // made on first use, kept with the archive
    WholeMember whole;                        // kept with the archive too
    ~Archive() {
        if (!handle) return;
        if (keepAs.isEmpty() || g_keepOpen == 0)
            lib.discard(handle);
        else
            g_kept.Keep(lib, keepAs, identity, handle, std::move(index), std::move(whole));
    }
};

// Of two members with one bare name in any letter case, whether `entry`, the later in the
// archive, is read rather than `chosen`: the one at the archive's root; in one folder, the one
// spelt as asked; else the later, as unpacking the whole archive into one folder leaves it.
bool Rather(const Entry& entry, const Entry& chosen, const QString& asked) {
    if (entry.atRoot != chosen.atRoot) return entry.atRoot;
    const auto folder = [](const Entry& e) { return e.storedName.chopped(e.bareName.size()); };
    if (!asked.isEmpty() && folder(entry) == folder(chosen) && (entry.bareName == asked) != (chosen.bareName == asked))
        return entry.bareName == asked;
    return true;
}

// The names asked for, by their lower case, as the caller spelt them.
QHash<QString, QString> Asked(const QStringList& members) {
    QHash<QString, QString> asked;
    for (const QString& member : members) asked.insert(member.toLower(), member);
    return asked;
}

QString Megabytes(quint64 bytes) { return mNumberFormat::FormatNumber(double(bytes) / 1048576.0, 1, QLocale::c()); }

QString SystemText(int error) { return QString::fromLocal8Bit(strerror(error)); }

// Opens the archive from a descriptor of its own, so that the system's reason (no such file,
// permission denied, a folder) reaches the user; null with the reason said. A look only (`peek`)
// never waits: it opens regular files alone.
zip_t* OpenArchive(const ZipLibrary& lib, const QString& archivePath, Archive& into, QString& said, bool peek = false) {
    struct stat& identity = into.identity;
    if (zip_t* kept = g_kept.Take(lib, archivePath, identity, into.index, into.whole)) return kept;
    const int fd =
        ::open(mFileObj::NativePath(archivePath).constData(), O_RDONLY | O_CLOEXEC | (peek ? O_NONBLOCK : 0));
    if (peek && fd >= 0) {
        struct stat st {};
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return nullptr;
        }
    }
    struct stat st {};
    if (fd < 0 || fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        const int error = fd < 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : errno;
        if (fd >= 0) ::close(fd);
        Say(said, SystemText(error) + u'.');
        return nullptr;
    }
    int openError = 0;
    zip_t* archive = lib.fdopen(fd, ZIP_RDONLY, &openError);
    identity = st;
    if (archive) return archive;
    // A file that begins as an archive but has no directory at its end was cut short.
    char head[4] = {};
    const bool begunAsArchive =
        pread(fd, head, sizeof head, 0) == qint64(sizeof head) && std::memcmp(head, "PK\x03\x04", 4) == 0;
    ::close(fd);
    if (openError == ZIP_ER_NOZIP && begunAsArchive)
        Say(said, QStringLiteral("The file is damaged or incomplete (the ZIP archive ends early)."));
    else if (openError == ZIP_ER_NOZIP)
        Say(said, QStringLiteral("The file is not a ZIP archive."));
    else
        Say(said, QStringLiteral("The archive is damaged: %1.").arg(lib.OpenErrorText(openError)));
    return nullptr;
}

}  // namespace

QString BareName(const QString& storedName) {
    const qsizetype cut = qMax(storedName.lastIndexOf(u'/'), storedName.lastIndexOf(u'\\'));
    QString name = storedName.mid(cut + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return {};
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control) return {};
    return name;
}

namespace {

bool IsXml(const QString& bareName) { return bareName.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive); }

// Takes stock of the archive's entries before anything is inflated: which to read, and whether
// the archive stays within the limits. Answers PK_OK or the code to stop with.
int TakeStock(const ZipLibrary& lib, const Archive& archive, const QStringList& members, const Options& options,
              std::vector<Entry>& entries, QString& said) {
    const zip_int64_t count = lib.get_num_entries(archive.handle, 0);
    if (count < 0) return PK_NOZIP;
    if (quint64(count) > options.maxEntries) {
        Say(said, QStringLiteral("The archive holds %1 entries, more than the %2 a result file may have.")
                      .arg(count)
                      .arg(options.maxEntries));
        return PK_BADERR;
    }
    std::map<QString, size_t> byName;  // bare names in lower case
    const QHash<QString, QString> asked = Asked(members);
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t st;
        if (lib.stat_index(archive.handle, i, ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
            !(st.valid & ZIP_STAT_SIZE)) {
            Say(said, QStringLiteral("The archive is damaged: entry %1: %2.")
                          .arg(i)
                          .arg(QString::fromUtf8(lib.strerror(archive.handle))));
            return PK_ERR;
        }
        const QString stored = QString::fromUtf8(st.name);
        if (stored.endsWith(u'/') || stored.endsWith(u'\\')) continue;  // a stored folder
        const QString bare = BareName(stored);
        if (bare.isEmpty()) continue;
        const QString lower = bare.toLower();
        const auto spelt = asked.constFind(lower);
        if (spelt == asked.constEnd()) continue;
        const Entry entry{i, stored, bare, st.size, bare == stored};
        const auto [known, isNew] = byName.try_emplace(lower, entries.size());
        if (!isNew && !Rather(entry, entries[known->second], *spelt)) continue;
        const bool xml = IsXml(bare);
        const quint64 cap = xml ? options.maxXmlMemberBytes : options.maxOtherMemberBytes;
        if (st.size > cap) {
            Say(said, QStringLiteral("%1 would unpack to %2 MB, more than the %3 MB %4 of a result file may have.")
                          .arg(bare, Megabytes(st.size))
                          .arg(cap >> 20)
                          .arg(xml ? QStringLiteral("an XML document") : QStringLiteral("a member")));
            return PK_BADERR;
        }
        if (isNew)
            entries.push_back(entry);
        else
            entries[known->second] = entry;
    }
    quint64 total = 0;
    for (const Entry& entry : entries) total += entry.size;
    if (total > options.maxTotalBytes) {
        Say(said, QStringLiteral("The archive would unpack to %1 MB, more than the %2 MB a result file may have.")
                      .arg(Megabytes(total), Megabytes(options.maxTotalBytes)));
        return PK_BADERR;
    }
    if (!members.isEmpty() && entries.empty()) {
        Say(said, QStringLiteral("%1 is not in the archive.").arg(members.join(QLatin1String(", "))));
        return PK_FIND;
    }
    return PK_OK;
}

// Whether an entry is encrypted. With a wrong password, traditional encryption lets one open in
// 256 pass its check and fail only on its data: that is a password, not damage.
bool IsEncrypted(const ZipLibrary& lib, const Archive& archive, zip_uint64_t index) {
    zip_stat_t st;
    return lib.stat_index(archive.handle, index, 0, &st) == 0 && (st.valid & ZIP_STAT_ENCRYPTION_METHOD) &&
           st.encryption_method != ZIP_EM_NONE;
}

// Inflates one entry whole into `out`, or with no `out` only reads it through, and checks it: never
// more than its declared size (the library would go on past it), then the checksum at its end.
// Answers PK_OK or the code to stop with; `out` is empty unless the entry was read whole.
int InflateEntry(const ZipLibrary& lib, const Archive& archive, const Entry& entry, QByteArray* out, QString& said) {
    if (out) out->clear();
    zip_file_t* file = lib.fopen_index_encrypted(archive.handle, entry.index, 0, "");
    if (!file) {
        const int code = lib.error_code_zip(lib.get_error(archive.handle));
        if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD) {
            Say(said, QStringLiteral("%1 is encrypted with a password.").arg(entry.storedName));
            return IZ_BADPWD;
        }
        Say(said, QStringLiteral("The archive is damaged: %1: %2.")
                      .arg(entry.storedName, QString::fromUtf8(lib.strerror(archive.handle))));
        return PK_ERR;
    }
    const std::unique_ptr<zip_file_t, decltype(lib.fclose)> closer(file, lib.fclose);
    const auto damaged = [&](zip_int64_t n, const char* why) {
        if (out) out->clear();
        if (IsEncrypted(lib, archive, entry.index)) {
            Say(said, QStringLiteral("%1 is encrypted with a password.").arg(entry.storedName));
            return IZ_BADPWD;
        }
        Say(said,
            QStringLiteral("The archive is damaged: %1: %2.")
                .arg(entry.storedName, n < 0 ? QString::fromUtf8(lib.file_strerror(file)) : QString::fromLatin1(why)));
        return PK_ERR;
    };
    constexpr zip_uint64_t Piece = 64 * 1024;
    char scratch[Piece];
    if (out) out->resize(qsizetype(entry.size));
    zip_uint64_t done = 0;
    int pieces = 0;
    while (done < entry.size) {
        char* into = out ? out->data() + done : scratch;
        const zip_int64_t n = lib.fread(file, into, qMin(entry.size - done, Piece));
        if (n <= 0) return damaged(n, "shorter than it declares");
        done += zip_uint64_t(n);
        if (++pieces % 16 == 0) ProcessPendingEvents();
    }
    // One more read reaches the end of the data, where the checksum is tested.
    const zip_int64_t extra = lib.fread(file, scratch, 1);
    if (extra != 0) return damaged(extra, "longer than it declares");
    return PK_OK;
}

const EntryIndex& IndexOf(const ZipLibrary& lib, Archive& archive);

// Reads through every entry not among those read, within the same limits. Answers PK_OK or the
// code to stop with.
int CheckOthers(const ZipLibrary& lib, Archive& archive, const std::vector<Entry>& read, const Options& options,
                QString& said) {
    quint64 total = 0;
    for (const Entry& entry : read) total += entry.size;
    for (const Entry& entry : IndexOf(lib, archive).entries) {
        if (std::any_of(read.begin(), read.end(), [&](const Entry& r) { return r.index == entry.index; })) continue;
        const quint64 cap = IsXml(entry.bareName) ? options.maxXmlMemberBytes : options.maxOtherMemberBytes;
        total += entry.size;
        if (entry.size > cap || total > options.maxTotalBytes) {
            Say(said, QStringLiteral("The archive would unpack to more than a result file may: %1 is %2 MB.")
                          .arg(entry.storedName, Megabytes(entry.size)));
            return PK_BADERR;
        }
        ProcessPendingEvents();
        if (const int code = InflateEntry(lib, archive, entry, nullptr, said); code != PK_OK) return code;
    }
    return PK_OK;
}

Outcome Told(int code, const QString& said) { return {code, code == PK_OK ? QString() : said.trimmed()}; }

}  // namespace

const Member* Members::Find(const QString& bareName) const {
    for (const Member& member : read)
        if (member.bareName.compare(bareName, Qt::CaseInsensitive) == 0) return &member;
    return nullptr;
}

Members ReadMembers(const QString& archivePath, const QStringList& names, const Options& options) {
    const ZipLibrary& lib = ZipLibrary::Loaded();
    Members members;
    QString said;
    Archive archive{lib};
    archive.handle = OpenArchive(lib, archivePath, archive, said);
    archive.keepAs = archivePath;  // a monitoring read may follow
    if (!archive.handle) {
        members.outcome = Told(PK_NOZIP, said);
        return members;
    }
    std::vector<Entry> entries;
    int code = TakeStock(lib, archive, names, options, entries, said);
    for (size_t i = 0; code == PK_OK && i < entries.size(); ++i) {
        ProcessPendingEvents();
        Member member{entries[i].storedName, entries[i].bareName, {}, entries[i].size, false};
        member.streamed =
            member.size >= options.streamFrom && options.streamed.contains(member.bareName, Qt::CaseInsensitive);
        const bool lookReadIt = archive.whole.held && archive.whole.index == entries[i].index;
        if (!member.streamed && lookReadIt)
            member.data = archive.whole.bytes;  // whole and checked already
        else if (!member.streamed)
            code = InflateEntry(lib, archive, entries[i], &member.data, said);
        if (code == PK_OK) members.read.push_back(std::move(member));
    }
    if (code == PK_OK && options.checkOthers) code = CheckOthers(lib, archive, entries, options, said);
    if (code != PK_OK) members.read.clear();
    members.outcome = Told(code, said);
    return members;
}

namespace {

// The archive's entries with usable bare names, listed on first use; none when it cannot be opened.
const EntryIndex& IndexOf(const ZipLibrary& lib, Archive& archive) {
    if (archive.index) return *archive.index;
    auto index = std::make_shared<EntryIndex>();
    const zip_int64_t count = archive.handle ? lib.get_num_entries(archive.handle, 0) : -1;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (lib.stat_index(archive.handle, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            continue;
        const QString stored = QString::fromUtf8(st.name);
        const QString bare = BareName(stored);
        if (bare.isEmpty()) continue;
        index->byName[bare.toLower()].push_back(index->entries.size());
        index->entries.push_back({zip_uint64_t(i), stored, bare, st.size, bare == stored});
    }
    archive.index = std::move(index);
    return *archive.index;
}

// The member of a name, in any letter case; of several, the one Rather chooses.
const Entry* FindMember(const EntryIndex& index, const QString& bareName) {
    const Entry* chosen = nullptr;
    for (const size_t at : index.byName.value(bareName.toLower())) {
        const Entry& entry = index.entries[at];
        if (!chosen || Rather(entry, *chosen, bareName)) chosen = &entry;
    }
    return chosen;
}

}  // namespace

Look LookInto(const QString& archivePath, const QString& bareName, qint64 maxBytes) {
    const ZipLibrary& lib = ZipLibrary::Loaded();
    QString said;  // a look tells nothing: the read that follows does
    Archive archive{lib};
    archive.handle = OpenArchive(lib, archivePath, archive, said, true);
    archive.keepAs = archivePath;
    Look look;
    const EntryIndex& index = IndexOf(lib, archive);
    for (const Entry& entry : index.entries) look.names << entry.bareName;
    const Entry* chosen = bareName.isEmpty() ? nullptr : FindMember(index, bareName);
    if (!chosen) return look;
    zip_file_t* file = lib.fopen_index_encrypted(archive.handle, chosen->index, 0, "");
    if (!file) return look;
    const std::unique_ptr<zip_file_t, decltype(lib.fclose)> closer(file, lib.fclose);
    look.start.resize(qsizetype(qMin<quint64>(quint64(maxBytes), chosen->size)));
    qsizetype filled = 0;
    while (filled < look.start.size()) {
        const zip_int64_t n = lib.fread(file, look.start.data() + filled, zip_uint64_t(look.start.size() - filled));
        if (n <= 0) break;
        filled += qsizetype(n);
    }
    look.start.resize(filled);
    // The whole member, when it fits: one more read reaches its checksum, and once that is tested
    // the read of the members that follows takes it as it is.
    char beyond = 0;
    if (quint64(filled) == chosen->size && lib.fread(file, &beyond, 1) == 0)
        archive.whole = {chosen->index, look.start, true};
    return look;
}

QStringList MemberNames(const QString& archivePath) { return LookInto(archivePath).names; }

KeepOpen::KeepOpen() { ++g_keepOpen; }

KeepOpen::~KeepOpen() {
    if (--g_keepOpen == 0) g_kept.Drop();
}

struct MemberDevice::Reading {
    explicit Reading(const ZipLibrary& library) : lib(library), archive{library} {}
    ~Reading() {
        if (file) lib.fclose(file);
    }
    // Inflates the next bytes: their count, 0 at the end once the checksum is tested, or -1
    // with the reason in `why` when the member is damaged or needs a password.
    qint64 Next(char* data, qint64 maxSize, QString& why) {
        const auto damaged = [&](zip_int64_t n, const char* what) {
            const bool password = IsEncrypted(lib, archive, entry.index);
            why = password ? QStringLiteral("%1 is encrypted with a password.").arg(entry.storedName)
                           : QStringLiteral("The archive is damaged: %1: %2.")
                                 .arg(entry.storedName,
                                      n < 0 ? QString::fromUtf8(lib.file_strerror(file)) : QString::fromLatin1(what));
            return qint64(-1);
        };
        if (remaining == 0) {
            // One more read reaches the end of the data, where the checksum is tested.
            if (ended) return 0;
            char extra = 0;
            const zip_int64_t n = lib.fread(file, &extra, 1);
            if (n != 0) return damaged(n, "longer than it declares");
            ended = true;
            return 0;
        }
        // Never more than the declared size: the library would go on inflating past it.
        const zip_int64_t n = lib.fread(file, data, qMin<zip_uint64_t>(zip_uint64_t(maxSize), remaining));
        if (n <= 0) return damaged(n, "shorter than it declares");
        remaining -= zip_uint64_t(n);
        return qint64(n);
    }

    const ZipLibrary& lib;
    Archive archive;
    Entry entry{};
    zip_file_t* file = nullptr;
    zip_uint64_t remaining = 0;
    bool ended = false;
    int pieces = 0;
};

// The member inflated ahead on a thread of its own, a few pieces at most, while the reader works
// on the pieces before.
struct MemberDevice::Ahead {
    static constexpr qint64 PieceSize = 64 * 1024;
    static constexpr std::size_t MostPieces = 4;

    explicit Ahead(Reading& reading) : thread([this, &reading] { Run(reading); }) {}
    ~Ahead() {
        {
            const std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        thread.join();
    }
    // As Reading::Next, from the pieces inflated so far; what inflating threw (memory running
    // out) is thrown here, where the reader meets it.
    qint64 Take(char* data, qint64 maxSize, QString& why) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !pieces.empty() || finished; });
        if (pieces.empty()) {
            if (thrown) std::rethrow_exception(thrown);
            why = failure;
            return failure.isNull() ? 0 : -1;
        }
        QByteArray& piece = pieces.front();
        const qint64 n = qMin(maxSize, qint64(piece.size()) - taken);
        std::memcpy(data, piece.constData() + taken, std::size_t(n));
        taken += n;
        if (taken == piece.size()) {
            pieces.pop_front();
            taken = 0;
            changed.notify_all();
        }
        return n;
    }

private:
    void Run(Reading& reading) {
        try {
            Inflate(reading);
        } catch (...) {
            {
                const std::lock_guard lock(mutex);
                thrown = std::current_exception();
                finished = true;
            }
            changed.notify_all();
        }
    }

    void Inflate(Reading& reading) {
        for (;;) {
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || pieces.size() < MostPieces; });
                if (stop) return;
            }
            QByteArray piece(PieceSize, Qt::Uninitialized);
            QString why;
            const qint64 n = reading.Next(piece.data(), PieceSize, why);
            {
                const std::lock_guard lock(mutex);
                if (n > 0) {
                    piece.resize(n);
                    pieces.push_back(std::move(piece));
                } else {
                    finished = true;
                    failure = n < 0 ? why : QString();
                }
            }
            changed.notify_all();
            if (n <= 0) return;
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<QByteArray> pieces;
    qint64 taken = 0;       // of the first piece
    bool finished = false;  // no more pieces: the end, or the failure
    QString failure;        // null at the end
    std::exception_ptr thrown;
    bool stop = false;
    std::thread thread;  // last: it starts once the rest is made
};

MemberDevice::MemberDevice(const QString& archive, const QString& bareName, bool readAhead)
    : m_archive(archive), m_bareName(bareName), m_readAhead(readAhead) {}

MemberDevice::~MemberDevice() { m_ahead.reset(); }

quint64 MemberDevice::memberSize() const { return m_reading ? m_reading->entry.size : 0; }

bool MemberDevice::open(OpenMode mode) {
    if (mode != QIODevice::ReadOnly) return false;
    QString said;
    auto reading = std::make_unique<Reading>(ZipLibrary::Loaded());
    Archive& archive = reading->archive;
    archive.handle = OpenArchive(reading->lib, m_archive, archive, said);
    archive.keepAs = m_archive;
    if (!archive.handle) {
        m_outcome = Told(PK_NOZIP, said);
        return false;
    }
    const Entry* chosen = FindMember(IndexOf(reading->lib, archive), m_bareName);
    if (!chosen) {
        m_outcome = {PK_FIND, QStringLiteral("%1 is not in the archive.").arg(m_bareName)};
        return false;
    }
    reading->entry = *chosen;
    reading->remaining = chosen->size;
    reading->file = reading->lib.fopen_index_encrypted(archive.handle, chosen->index, 0, "");
    if (!reading->file) {
        const int code = reading->lib.error_code_zip(reading->lib.get_error(archive.handle));
        const bool password = code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD;
        Say(said, password ? QStringLiteral("%1 is encrypted with a password.").arg(chosen->storedName)
                           : QStringLiteral("The archive is damaged: %1: %2.")
                                 .arg(chosen->storedName, QString::fromUtf8(reading->lib.strerror(archive.handle))));
        m_outcome = Told(password ? IZ_BADPWD : PK_ERR, said);
        return false;
    }
    m_reading = std::move(reading);
    m_outcome = {};
    if (m_readAhead) m_ahead = std::make_unique<Ahead>(*m_reading);
    return QIODevice::open(mode);
}

qint64 MemberDevice::readData(char* data, qint64 maxSize) {
    Reading* r = m_reading.get();
    if (!r || m_damaged) return -1;
    QString why;
    const qint64 n = m_ahead ? m_ahead->Take(data, maxSize, why) : r->Next(data, maxSize, why);
    if (n < 0) {
        m_damaged = true;
        setErrorString(why);
        return -1;
    }
    if (n > 0 && ++r->pieces % 16 == 0) ProcessPendingEvents();
    return n;
}

Outcome ReadMember(const QString& archivePath, const QString& bareName, quint64 cap, QByteArray& out) {
    out.clear();
    const ZipLibrary& lib = ZipLibrary::Loaded();
    QString said;
    Archive archive{lib};
    archive.handle = OpenArchive(lib, archivePath, archive, said);
    if (!archive.handle) return Told(PK_NOZIP, said);
    archive.keepAs = archivePath;  // the next member is read from it
    const Entry* chosen = FindMember(IndexOf(lib, archive), bareName);
    if (!chosen) return {PK_FIND, {}};
    if (chosen->size > cap) {
        Say(said, QStringLiteral("%1 would unpack to %2 MB, more than the %3 MB it may have in a result file.")
                      .arg(chosen->bareName, Megabytes(chosen->size))
                      .arg(cap >> 20));
        return Told(PK_BADERR, said);
    }
    return Told(InflateEntry(lib, archive, *chosen, &out, said), said);
}

}  // namespace mUnZip
