// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <vector>

// Reads members of a ZIP archive into memory with the ZIP library loaded at run time; nothing is
// ever written to disk.
namespace mUnZip {

// Return codes; anything above 0 is a failure.
enum ReturnCode {
    PK_OK = 0,       // every member read
    PK_ERR = 2,      // a damaged member: bad data, bad checksum, not the size it declares
    PK_BADERR = 3,   // more entries or more bytes than an archive may hold, or a member larger
                     // than a member of its kind in a result file can be
    PK_NOZIP = 9,    // missing, unreadable, or not a ZIP archive
    PK_FIND = 11,    // the member asked for is not in the archive
    IZ_BADPWD = 82,  // a member needs a password other than the empty one
};

// What a member of a result file may unpack to, wherever it is read: no XML document comes near
// 32 MB (the largest seen are 4 MB), no other member (the monitoring data, *.csv and *.json: the
// largest seen are below 1 MB) near 64 MB.
constexpr quint64 MaxXmlMemberBytes = quint64(32) << 20;
constexpr quint64 MaxOtherMemberBytes = quint64(64) << 20;

struct Options {
    quint64 maxTotalBytes = quint64(1) << 30;  // never inflate more than this in all
    quint64 maxEntries = 100000;               // refuse archives with more entries
    // A member over its cap is refused before anything is inflated.
    quint64 maxXmlMemberBytes = MaxXmlMemberBytes;
    quint64 maxOtherMemberBytes = MaxOtherMemberBytes;
    // Read every other member through as well: a damaged one fails the whole read, as it does
    // where the whole archive is unpacked.
    bool checkOthers = false;
    // Members (bare names, any letter case) chosen and held to the limits like the others but,
    // from this size on, not read: they are read a piece at a time afterwards (MemberDevice).
    QStringList streamed;
    quint64 streamFrom = 0;
};

// The outcome of a read: PK_OK, or the code and the reason, as the user is told it ("The file is
// not a ZIP archive.", "The archive is damaged: ...").
struct Outcome {
    int code = PK_OK;
    QString reason;
    bool ok() const { return code == PK_OK; }
};

// A member read whole: its name as stored, its bare file name, its bytes.
struct Member {
    QString storedName;
    QString bareName;
    QByteArray data;        // empty for a streamed one
    quint64 size = 0;       // as the archive declares it
    bool streamed = false;  // not read here: Options::streamed
};
struct Members {
    Outcome outcome;
    std::vector<Member> read;  // none unless the outcome is PK_OK
    // The member read for that bare name, in any letter case; null when there is none.
    const Member* Find(const QString& bareName) const;
};

// Reads the members of archive whose bare names are in `names` (in any letter case) whole into
// memory. Stored folders are dropped, and names that are empty, "." or "..", or hold a control
// character are passed over. Of several members with one bare name (in any letter case) one is
// read: the one at the archive's root; in one folder, the one spelt exactly as asked; else the
// last. PK_FIND when none of them is there. Before anything is inflated, an archive is refused
// whose chosen members are over their caps or add up to more than maxTotalBytes, or that has
// more than maxEntries entries. With checkOthers every other member is read through too, within
// the same limits. Encrypted members are tried with the empty password. While it works, pending
// events of the application are processed. Throws ReadError (source "mZipCode::Unzip") when the
// ZIP library cannot be used.
Members ReadMembers(const QString& archive, const QStringList& names, const Options& options = {});

// What an archive holds, without writing anything, from one look into it: the bare names of its
// members (empty when it cannot be read as a ZIP archive), and the first bytes (at most maxBytes)
// of the member named `bareName`, in any letter case, chosen as ReadMembers does (empty when there
// is none or none is asked for). Throws ReadError when the ZIP library cannot be used.
struct Look {
    QStringList names;
    QByteArray start;
};
Look LookInto(const QString& archive, const QString& bareName = {}, qint64 maxBytes = 0);
QStringList MemberNames(const QString& archive);

// Reads the member of that bare name (in any letter case, chosen as ReadMembers does) whole into
// `out`, without writing anything: PK_OK, PK_FIND when there is none, PK_BADERR when it would
// unpack to more than `cap` bytes, PK_ERR when it is damaged, IZ_BADPWD when the empty password
// does not open it, PK_NOZIP when the archive cannot be read. Throws ReadError when the ZIP library cannot be used.
Outcome ReadMember(const QString& archive, const QString& bareName, quint64 cap, QByteArray& out);

// A member read a piece at a time, for a document that need not be held whole: chosen as
// ReadMembers chooses. Open (read only) fails when it is not there or cannot be read, with the
// reason in outcome(); damage or a password met on the way ends the reading with -1, damaged()
// true and the reason as errorString(). Sequential; reads through the kept archive inside a
// KeepOpen scope. With readAhead the member is inflated on a thread of its own, a few pieces
// ahead of the reader, while it works on those before (the same bytes, the same failures, in the
// same place). Throws ReadError when the ZIP library cannot be used.
class MemberDevice final : public QIODevice {
public:
    MemberDevice(const QString& archive, const QString& bareName, bool readAhead = false);
    ~MemberDevice() override;
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    const Outcome& outcome() const { return m_outcome; }
    bool damaged() const { return m_damaged; }
    // The size the archive declares for it.
    quint64 memberSize() const;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    struct Reading;
    struct Ahead;
    QString m_archive, m_bareName;
    bool m_readAhead = false;
    std::unique_ptr<Reading> m_reading;
    std::unique_ptr<Ahead> m_ahead;  // ends before the reading it reads
    Outcome m_outcome;
    bool m_damaged = false;
};

// While one lives in a thread, an archive that LookInto or ReadMember opened there stays open for
// the next read of the same file in that thread (its directory read once), as long as the path
// still names that file; the last one to end closes it. Outside any, every read closes its archive.
class KeepOpen {
public:
    KeepOpen();
    ~KeepOpen();
    KeepOpen(const KeepOpen&) = delete;
    KeepOpen& operator=(const KeepOpen&) = delete;
};

// The bare file name of a stored member name, split on both "/" and "\", or the empty text
// when it cannot be a file name of its own.
QString BareName(const QString& storedName);

}  // namespace mUnZip
