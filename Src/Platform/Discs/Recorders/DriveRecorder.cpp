/*
 * Talks to optical drives, and to files or block devices standing in for them, through libburn. A
 * recorder takes its drive on first use and holds it until Release; the next Drive call takes it
 * again, which is also how the library is made to look at the medium afresh. Writing, formatting
 * and blanking start on a named thread, after which WaitUntilIdle polls the drive, passes progress
 * on and waits until the library's own thread has ended. Overwritable media have no table of
 * sessions, so their state is read from, and written back to, the head of the volume.
 */
#include "DriveRecorder.h"

#include "Platform/Discs/Handle.h"
#include "Platform/Discs/VolumeHead.h"

#include <QDir>
#include <QFile>
#include <QIODevice>

#include <libburn.h>

#include <mutex>
#include <pthread.h>
#include <thread>

namespace Ox {
namespace {

using namespace burn;
using namespace std::chrono_literals;

/// The library works on threads of its own, and has to be asked how they are getting on.
constexpr auto PollInterval = 20ms;

/// What a drive calls its medium.
struct TProfile {
    int Number = 0;
    TMediaType Type = TMediaType::Unknown;
    /// It has no table of sessions, is written at any address, and always passes for blank.
    bool IsOverwritable = false;
};

// Profile() looks numbers up here, and one that is not listed gives a default TProfile: unknown
// type, handled as sequential. DvdRw stands here twice because the same type can be in either
// state: 0x13 takes the overwritable path and 0x14 the one with sessions.
constexpr TProfile Profiles[] = {
    {0x08, TMediaType::CdRom},           {0x09, TMediaType::CdR},          {0x0A, TMediaType::CdRw},
    {0x10, TMediaType::DvdRom},          {0x11, TMediaType::DvdR},         {0x12, TMediaType::DvdRam, true},
    {0x13, TMediaType::DvdRw, true},     {0x14, TMediaType::DvdRw},        {0x15, TMediaType::DvdRDual},
    {0x1A, TMediaType::DvdPlusRw, true}, {0x1B, TMediaType::DvdPlusR},     {0x2B, TMediaType::DvdPlusRDual},
    {0x40, TMediaType::BdRom},           {0x41, TMediaType::BdR},          {0x43, TMediaType::BdRe, true},
    {0x50, TMediaType::HdDvdRom},        {0xFFFF, TMediaType::Disk, true},
};

void InitialiseLibrary() {
    static std::once_flag once;
    // When the function throws, call_once does not count it as done, so the next use of the
    // library tries again.
    std::call_once(once, [] {
        if (!burn_initialize())
            throw EOxError("libburn does not start");
        // Messages from SORRY upwards are queued for TakeMessages, and none are printed.
        burn_msgs_set_severities(QByteArray("SORRY").data(), QByteArray("NEVER").data(), QByteArray("").data());
    });
}

/// Takes the complaints that the library has queued.
QString TakeMessages() {
    QStringList messages;
    char text[BURN_MSGS_MESSAGE_LEN], severity[80];
    // Obtaining a message removes it from the queue, so each is reported once. A system error
    // number, if there is one, is appended as text.
    for (int code = 0, number = 0; burn_msgs_obtain(QByteArray("ALL").data(), &code, text, &number, severity) == 1;)
        messages << QString::fromUtf8(text) + (number != 0 ? ": " + qt_error_string(number) : QString());
    return messages.join("; ");
}

// The queue is emptied only on failure, to become the text of the error. After a success,
// complaints stay queued until the next failure or until Drive discards them.
void Require(bool succeeded, TDiscErrorCode code = TDiscErrorCode::UnexpectedResponse) {
    if (!succeeded)
        throw EDiscError(code, TakeMessages());
}

// The library calls a drive idle a moment before its worker thread has let go of it, and offers no way to join that
// thread. But a thread inherits the name of the one that starts it, by which it can be found.

constexpr const char* WorkerName = "ox-burn-worker";

// The join lets `start` capture the caller's locals by reference, and it ensures that this thread
// is gone before WorkerLives looks for the one it started. Nothing may throw inside `start`,
// because an exception that leaves a thread ends the process.
void StartWorker(const std::function<void()>& start) {
    std::thread([&] {
        // Linux takes at most 15 characters here and refuses a longer name; this one has 14.
        pthread_setname_np(pthread_self(), WorkerName);
        start();
    }).join();
}

// Looks through all threads of the process, so a worker started for another recorder counts as
// well. A thread that ends between the listing and the opening of its file counts as gone.
bool WorkerLives() {
    const QDir threads("/proc/self/task");
    return std::ranges::any_of(threads.entryList(QDir::Dirs | QDir::NoDotAndDotDot), [&](const QString& id) {
        QFile name(threads.filePath(id + "/comm"));
        return name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == WorkerName;
    });
}

// States without a case of their own count as writing. Idle does not get here, since it ends the
// loop in WaitUntilIdle.
TWritePhase PhaseOf(burn_drive_status status) {
    switch (status) {
    case BURN_DRIVE_SPAWNING:
    case BURN_DRIVE_GRABBING:
        return TWritePhase::InitializingHardware;
    case BURN_DRIVE_FORMATTING:
        return TWritePhase::FormattingMedia;
    case BURN_DRIVE_WRITING_LEADOUT:
    case BURN_DRIVE_CLOSING_TRACK:
    case BURN_DRIVE_CLOSING_SESSION:
        return TWritePhase::Finalization;
    default:
        return TWritePhase::WritingData;
    }
}

/// One session of one data track, which the library's thread reads from an image.
class TTrack {
public:
    // Builds the chain of source, track, session and disc. Each call that adds a link takes a
    // reference of its own, so the local handles can let go at the end and the disc keeps the
    // chain alive.
    TTrack(IImageStream& image, int paddingBytes)
        : FImage(image), FBytes(image.TotalBlocks() * DiscBlockSize), FUnread(FBytes) {
        // The library releases the structure with free().
        const THandle<burn_source, burn_source_free> source(new (malloc(sizeof(burn_source))) burn_source{
            .refcount = 1,
            .read = [](burn_source* self, unsigned char* to, int size) { return Of(self).Read(to, size); },
            .get_size = [](burn_source* self) { return off_t(Of(self).FBytes); },
            .set_size = [](burn_source*, off_t) { return 1; },
            .free_data = [](burn_source*) {},
            .data = this,
        });
        const THandle<burn_track, burn_track_free> track(burn_track_create());
        // The padding follows the data as a tail of zeros. The 1 has a last sector that is only
        // partly filled made up with zeros.
        burn_track_define_data(track.get(), 0, paddingBytes, 1, BURN_MODE1);
        Require(burn_track_set_source(track.get(), source.get()) == BURN_SOURCE_OK);
        const THandle<burn_session, burn_session_free> session(burn_session_create());
        Require(burn_session_add_track(session.get(), track.get(), BURN_POS_END));
        Require(burn_disc_add_session(Disc(), session.get(), BURN_POS_END));
    }
    // The source holds `this` in its data field, so the object has to stay where it was built.
    Q_DISABLE_COPY_MOVE(TTrack)

    burn_disc* Disc() const { return FDisc.get(); }
    /// Once the drive is idle: throws what reading the image has thrown. The library tells of its end only through
    /// what it polls, so the lock is what hands its reads of the image over to this thread.
    void Rethrow() {
        const std::scoped_lock lock(FMutex);
        if (FFailed)
            std::rethrow_exception(FError);
    }
    // Reads the atomic flag without the lock, so that polling does not stall while the library's
    // thread is inside a slow read of the image.
    bool HasFailed() const { return FFailed; }

private:
    static TTrack& Of(burn_source* source) { return *static_cast<TTrack*>(source->data); }

    // Runs on the library's thread. With 2048 bytes unread, a request for 32768 gives 2048, and
    // the next gives 0, which is the end of the track.
    int Read(unsigned char* to, int size) {
        const std::scoped_lock lock(FMutex);
        try {
            const qint64 count = std::min<qint64>(size, FUnread);
            if (count > 0)
                FImage.Read({reinterpret_cast<char*>(to), size_t(count)});
            FUnread -= count;
            return int(count);
        } catch (...) {
            // An exception must not pass through the library's C code, so it is kept for Rethrow
            // and -1 is returned instead. With nothing left unread, a further call would not touch
            // the image again.
            FError = std::current_exception();
            FUnread = 0;
            FFailed = true;
            return -1;
        }
    }

    IImageStream& FImage;
    // Has to be declared ahead of FUnread, which is initialised from it.
    const qint64 FBytes;
    std::mutex FMutex;
    qint64 FUnread;
    std::exception_ptr FError;
    std::atomic<bool> FFailed = false;
    // Declared last and so freed first, while the members that its source refers to still exist.
    THandle<burn_disc, burn_disc_free> FDisc{burn_disc_create()};
};

class TDriveRecorder final : public TDiscRecorder {
public:
    TDriveRecorder(QChar letter, const TDriveInfo& drive)
        : TDiscRecorder(letter, drive.ProductId), FAddress(drive.Address) {}
    ~TDriveRecorder() override { Release(); }

    bool CanWrite() override {
        constexpr int OpticalRole = 1;
        return burn_drive_get_drive_role(Drive()) != OpticalRole || FInfo->write_cdr || FInfo->write_cdrw ||
               FInfo->write_dvdr || FInfo->write_dvdram;
    }

    TMedium CurrentMedium() override {
        Release(); // The library looks at the medium only when it takes the drive.
        const burn_disc_status status = burn_disc_get_status(Drive());
        if (status == BURN_DISC_EMPTY || status == BURN_DISC_UNREADY)
            return {};
        // Such a medium is reported as closed and of unknown type, without asking for its profile.
        if (status == BURN_DISC_UNSUITABLE)
            return {TMedium::TState::Closed};
        return Profile().IsOverwritable ? OverwritableMedium() : SequentialMedium(status);
    }

    QByteArray ReadBlocks(qint64 first, qint64 count) override {
        // Can stay uninitialised, because it is returned only once the read has succeeded.
        QByteArray blocks(count * DiscBlockSize, Qt::Uninitialized);
        off_t read = 0;
        Require(burn_read_data(Drive(), first * DiscBlockSize, blocks.data(), blocks.size(), &read, 0) > 0);
        return blocks;
    }

    void EjectMedia() override {
        // Release ejects only a drive that is held, so it has to be taken first.
        Drive();
        Release(true);
    }

    void CloseTray() override {
        // Drive heeds its argument only when it takes the drive anew, so one that is already held
        // has to be let go first.
        Release();
        Drive(true);
    }

protected:
    void WriteSession(IImageStream& image, const TBurnOptions& options) override {
        // A copy, which stays valid when FormatIfNeeded releases the drive. The Drive() calls
        // after that take it again and find the formatted medium.
        const TProfile profile = Profile();
        if (profile.Type == TMediaType::DvdRam || profile.Type == TMediaType::BdRe)
            FormatIfNeeded(options);

        // The kernel reads ahead, and fails at the last blocks of a CD's track unless something follows them.
        const bool isCd = profile.Type == TMediaType::CdR || profile.Type == TMediaType::CdRw;
        // What the image leaves free bounds the padding, so that it cannot make a fitting image
        // too long. With 100 blocks to spare a CD gets 100 blocks of padding, with 2000 it gets
        // 150, and with none it gets none.
        const qint64 spare = burn_disc_available_space(Drive(), nullptr) - image.TotalBlocks() * DiscBlockSize;
        TTrack track(image, isCd ? int(std::clamp<qint64>(spare, 0, 150 * DiscBlockSize)) : 0);

        const THandle<burn_write_opts, burn_write_opts_free> settings(burn_write_opts_new(Drive()));
        burn_write_opts_set_underrun_proof(settings.get(), 1);
        // Keeps a sequential disc open for another session unless it is to be closed. An
        // overwritable one has no sessions to keep open.
        burn_write_opts_set_multi(settings.get(), !options.CloseDisc && !profile.IsOverwritable);
        // On sequential media the library finds the address for itself; here it has to be told
        // where the image was laid out to go.
        if (profile.IsOverwritable)
            burn_write_opts_set_start_byte(settings.get(), image.StartBlock() * DiscBlockSize);
        char reasons[BURN_REASONS_LEN] = {};
        if (burn_write_opts_auto_write_type(settings.get(), track.Disc(), reasons, 0) == BURN_WRITE_NONE)
            throw EDiscError(TDiscErrorCode::MediaNotSupported, reasons);

        // Cancelling here throws before anything has been written.
        Report(options, TWritePhase::InitializingHardware, 0);
        StartWorker([&] { burn_disc_write(settings.get(), track.Disc()); });
        const bool finished = WaitUntilIdle(
            [&](TWritePhase phase, int percent) { return !track.HasFailed() && options.OnUpdate(phase, percent); });
        // The order matters: a failed image also makes WaitUntilIdle return false, and would pass
        // for a cancellation if its own error were not thrown first.
        track.Rethrow();
        Require(finished, TDiscErrorCode::Cancelled);
        Require(burn_drive_wrote_well(Drive()));
        Release(); // So that the new session can be read.
        // A session at block 0 has brought its own head. A later one is found only once the head
        // at block 0 leads to it.
        if (profile.IsOverwritable && image.StartBlock() > 0)
            PointHeadTo(image);
    }

    void Erase(bool full, const TEraseProgress& onProgress) override {
        if (Profile().IsOverwritable)
            return Overwrite(full, onProgress);
        // Quick erasing has nothing to do on a blank disc, and returns without reporting progress.
        // Full erasing goes ahead even then.
        if (!full && burn_disc_get_status(Drive()) == BURN_DISC_BLANK)
            return;
        // The drive is fetched while the capture is made, on the caller's thread, where Drive may
        // throw.
        StartWorker([&, drive = Drive()] { burn_disc_erase(drive, !full); });
        // The answer is always to go on, so the result needs no check.
        WaitUntilIdle([&](TWritePhase, int percent) {
            onProgress(percent);
            return true;
        });
        Require(burn_drive_wrote_well(Drive()), TDiscErrorCode::EraseFailed);
    }

private:
    /// Takes the drive, for this process alone, unless it has it already.
    burn_drive* Drive(bool closeTray = false) {
        if (!FInfo) {
            InitialiseLibrary();
            // Discards older complaints, so that an error from here on does not quote them.
            TakeMessages();
            char resolved[BURN_DRIVE_ADR_LEN] = {};
            // Turns a path of the file system into the address that the library uses, or keeps the
            // address as given when that fails.
            QByteArray address = burn_drive_convert_fs_adr(FAddress.data(), resolved) > 0 ? resolved : FAddress;
            burn_drive_info* info = nullptr;
            Require(burn_drive_scan_and_grab(&info, address.data(), closeTray) > 0,
                    TDiscErrorCode::RecorderUnavailable);
            FInfo.reset(info);
        }
        return FInfo->drive;
    }

    // Does nothing when the drive is not held, even if asked to eject. The drive pointer belongs
    // to FInfo, so pointers taken from Drive earlier must not be used afterwards.
    void Release(bool eject = false) {
        if (FInfo)
            burn_drive_release(FInfo->drive, eject);
        FInfo.reset();
    }

    TProfile Profile() {
        int number = 0;
        char name[80];
        burn_disc_get_profile(Drive(), &number, name);
        const auto* found = std::ranges::find(Profiles, number, &TProfile::Number);
        return found != std::end(Profiles) ? *found : TProfile();
    }

    qint64 AvailableBlocks() { return burn_disc_available_space(Drive(), nullptr) / DiscBlockSize; }

    // An unknown capacity counts as 0, upon which OverwritableMedium does not read the head and
    // Overwrite writes nothing.
    qint64 ReadableBlocks() {
        int blocks = 0;
        return burn_get_read_capacity(Drive(), &blocks, 0) == 1 ? blocks : 0;
    }

    // Also serves OverwritableMedium, which passes the blank status for a medium without a file
    // system.
    TMedium SequentialMedium(burn_disc_status status) {
        if (status == BURN_DISC_BLANK)
            return {.State = TMedium::TState::Blank, .Type = Profile().Type, .FreeBlocks = AvailableBlocks()};
        int last = 0, trackStart = 0, next = 0;
        const bool hasSession = burn_disc_get_msc1(Drive(), &last) > 0;
        // A closed disc is reported even if its last session was not found, whose start then stays
        // 0. An appendable one needs both addresses, or the next session could not be laid out.
        if (status != BURN_DISC_APPENDABLE)
            return {TMedium::TState::Closed, Profile().Type, last};
        Require(hasSession && burn_disc_track_lba_nwa(Drive(), nullptr, 0, &trackStart, &next) == 1);
        return {TMedium::TState::Appendable, Profile().Type, last, next, AvailableBlocks()};
    }

    /// Only its head tells whether such a medium is in use, and how far.
    TMedium OverwritableMedium() {
        // Zeros hold no descriptor, so a medium whose head could not be read passes for blank.
        QByteArray head(VolumeHead::Bytes, '\0');
        if (ReadableBlocks() >= VolumeHead::Blocks) {
            constexpr int Quietly = 2; // A medium that has never been written may not be readable.
            off_t read = 0;
            burn_read_data(Drive(), 0, head.data(), head.size(), &read, Quietly);
        }
        if (!VolumeHead::HasFileSystem(head))
            return SequentialMedium(BURN_DISC_BLANK);
        // A file system without a primary ISO 9660 descriptor does not give its size here, so
        // there is no telling where a further session could go.
        const std::optional<qint64> used = VolumeHead::VolumeBlocks(head);
        if (!used)
            return {TMedium::TState::Closed, Profile().Type};
        const qint64 next = VolumeHead::NextSessionStart(*used);
        // The last session starts at 0 because the head there leads to the newest one. With 1000
        // blocks available and the next session due at 1200, 0 are free rather than -200.
        return {TMedium::TState::Appendable, Profile().Type, 0, next, std::max<qint64>(0, AvailableBlocks() - next)};
    }

    void FormatIfNeeded(const TBurnOptions& options) {
        constexpr int ToDefaultSize = 3 << 1;
        int status = 0, formats = 0;
        off_t size = 0;
        unsigned blockSize = 0;
        // Goes on only if the drive states that its medium is unformatted; if it cannot tell, the
        // medium is left as it is.
        if (burn_disc_get_formats(Drive(), &status, &size, &blockSize, &formats) <= 0 ||
            status != BURN_FORMAT_IS_UNFORMATTED)
            return;
        StartWorker([drive = Drive()] { burn_disc_format(drive, 0, ToDefaultSize); });
        Require(WaitUntilIdle(options.OnUpdate), TDiscErrorCode::Cancelled);
        Require(burn_drive_wrote_well(Drive()));
        Release();
    }

    /// Says whether the drive got to its end; once `onUpdate` returns false it is told to give up.
    bool WaitUntilIdle(const std::function<bool(TWritePhase, int)>& onUpdate) {
        bool goesOn = true;
        burn_progress progress{};
        for (burn_drive_status status; (status = burn_drive_get_status(Drive(), &progress)) != BURN_DRIVE_IDLE;) {
            // After the first refusal `onUpdate` is not asked again, but the loop still runs until
            // the drive is idle, because its worker goes on using the caller's settings and track.
            goesOn = goesOn && onUpdate(PhaseOf(status), PercentOf(progress.sector, progress.sectors));
            if (!goesOn)
                burn_drive_cancel(Drive());
            std::this_thread::sleep_for(PollInterval);
        }
        // Idle is not enough: returning before the worker has ended would let the caller free or
        // release what it still holds.
        while (WorkerLives())
            std::this_thread::sleep_for(PollInterval);
        return goesOn;
    }

    // Takes its own copy because the library wants a writable buffer. `flush` has the drive write
    // out what it has buffered, and belongs to the last piece.
    void WriteBlocks(qint64 first, QByteArray blocks, bool flush) {
        Require(burn_random_access_write(Drive(), first * DiscBlockSize, blocks.data(), blocks.size(), flush) == 1);
    }

    // Needs the session to be on the disc already, since its head is read back from there. A
    // session of 500 blocks at 1000 gives an end of 1500, which goes into the head as the volume's
    // size and from which OverwritableMedium later works out the next start.
    void PointHeadTo(const IImageStream& image) {
        QByteArray head = ReadBlocks(0, VolumeHead::Blocks);
        VolumeHead::PointToSession(head, ReadBlocks(image.StartBlock(), VolumeHead::Blocks),
                                   image.StartBlock() + image.TotalBlocks());
        WriteBlocks(0, head, true);
    }

    /// The first chunk holds all that announces a file system.
    void Overwrite(bool full, const TEraseProgress& onProgress) {
        const qint64 total = full ? ReadableBlocks() : std::min(ChunkBlocks, ReadableBlocks());
        // With chunks of 16 blocks and a total of 40 it writes 16, 16 and 8, and flushes only with
        // the last, where 32 + 8 reaches the total.
        for (qint64 done = 0; done < total;) {
            const qint64 count = std::min(ChunkBlocks, total - done);
            WriteBlocks(done, QByteArray(count * DiscBlockSize, '\0'), done + count == total);
            done += count;
            onProgress(PercentOf(done, total));
        }
    }

    QByteArray FAddress;
    // Null while the drive is not held.
    THandle<burn_drive_info, burn_drive_info_free> FInfo;
};

} // namespace

QList<TDriveInfo> ScanDrives() {
    InitialiseLibrary();
    burn_drive_info* found = nullptr;
    unsigned count = 0;
    int result = 0;
    // The scan runs in the background and gives 0 until it is done; a negative result is a
    // failure.
    while ((result = burn_drive_scan(&found, &count)) == 0)
        std::this_thread::sleep_for(1ms);
    Require(result > 0);

    QList<TDriveInfo> drives;
    for (const burn_drive_info& info : std::span(found, count))
        if (char address[BURN_DRIVE_ADR_LEN]; burn_drive_d_get_adr(info.drive, address) > 0)
            drives.push_back({address, info.product});
    // The list owns the product names, so it is freed only after they have been copied into
    // `drives`.
    burn_drive_info_free(found);
    std::ranges::sort(drives, std::less(), &TDriveInfo::Address);
    return drives;
}

std::unique_ptr<TDiscRecorder> MakeDriveRecorder(QChar letter, const TDriveInfo& drive) {
    return std::make_unique<TDriveRecorder>(letter, drive);
}

} // namespace Ox
