// ISO 9660 with Rock Ridge, Joliet and El Torito, over libisofs.

#include "ImageContent.h"
#include "Platform/Discs/Handle.h"

#include <mutex>
#include <ranges>
#include <thread>

#define LIBISOFS_WITHOUT_LIBBURN
extern "C" {
#include <libisofs.h>
}

/// Part of the library's interface, which its header keeps from C++ because the first member is named "class".
struct iso_stream {
    // The library reads these members by their position, so their order and types have to match
    // its own definition.
    IsoStreamIface* operations;
    int refcount;
    void* data;
};

namespace Ox {
namespace {

// The library reports failure by a negative number. Other results are handed on, since some calls
// answer with them, as iso_dir_iter_next does with 1 for a child.
int Check(int result) {
    if (result < 0)
        throw EOxError(QString("ISO 9660: ") + iso_error_to_msg(result));
    return result;
}

void InitialiseLibrary() {
    static std::once_flag once;
    // If a step throws, the flag stays unset and the next volume tries again.
    std::call_once(once, [] {
        constexpr int LeaveLocaleAlone = 1;
        Check(iso_init_with_flag(LeaveLocaleAlone));
        iso_set_local_charset(QByteArray("UTF-8").data(), 0);
        iso_set_msgs_severities(QByteArray("NEVER").data(), QByteArray("NEVER").data(), QByteArray("").data());
        // By default it would leave out what it cannot store, and carry on.
        iso_set_abort_severity(QByteArray("SORRY").data());
    });
}

/// Carries the first exception of a callback past the library, and from its thread to ours.
class TFailure {
public:
    /// Gives the result of `work`, or `errorCode` when it throws.
    int Guard(unsigned errorCode, const std::function<int()>& work) {
        // An exception must not unwind through the C code that called us, so it is stored here and
        // an error code goes back in its place.
        try {
            return work();
        } catch (...) {
            const std::scoped_lock lock(FMutex);
            // The first one is kept, as later ones may merely follow from it.
            FError = FError ? FError : std::current_exception();
            // The library's error constants are unsigned numbers with the top bit set. The cast
            // makes them negative, which is how it recognises a failure.
            return int(errorCode);
        }
    }

    // Call this before judging the library's own result, so that the original exception comes out
    // and not a general message. The exception stays stored, and a further call throws it again.
    void Rethrow() {
        const std::scoped_lock lock(FMutex);
        if (FError)
            std::rethrow_exception(FError);
    }

private:
    std::mutex FMutex;
    std::exception_ptr FError;
};

/// Feeds one file to the library, whose own reader takes a block per system call and fills in zeros for what it
/// cannot read.
class TSourceStream {
public:
    static IsoStream* Create(const TSourceFile& file, TFailure& failure) {
        // One table serves all streams and has to outlive them, hence static. The size it reports
        // is the one recorded when the file was added, and the layout is computed from that.
        static IsoStreamIface operations = {
            .version = 0,
            .type = {'u', 's', 'e', 'r'},
            .open = [](IsoStream* stream) { return Of(stream).Open(); },
            .close = [](IsoStream* stream) { return Of(stream).Close(); },
            .get_size = [](IsoStream* stream) { return off_t(Of(stream).FFile.Size); },
            .read = [](IsoStream* stream, void* to, size_t count) { return Of(stream).Read(to, count); },
            .is_repeatable = [](IsoStream*) { return 1; },
            .get_id = &GetId,
            .free = [](IsoStream* stream) { delete &Of(stream); },
        };
        // The library releases the structure with free().
        return new (malloc(sizeof(IsoStream))) IsoStream{&operations, 1, new TSourceStream(file, failure)};
    }

private:
    TSourceStream(const TSourceFile& file, TFailure& failure) : FFile(file), FFailure(failure) {}

    static TSourceStream& Of(IsoStream* stream) { return *static_cast<TSourceStream*>(stream->data); }

    /// A file that is added twice is stored once.
    static void GetId(IsoStream* stream, unsigned* fileSystem, dev_t* device, ino_t* inode) {
        constexpr unsigned FirstIdForApplications = 1000;
        *fileSystem = FirstIdForApplications;
        // The library takes streams with equal ids for the same content, so device and inode
        // decide: two hard links to a file share one copy of its data.
        std::tie(*device, *inode) = Of(stream).FFile.Identity;
    }

    int Open() {
        return FFailure.Guard(ISO_FILE_ERROR, [this] {
            FInput = std::make_unique<TInputFile>(FFile.Path);
            // Counts from the start at each opening, since is_repeatable promises that the file
            // can be read more than once.
            FUnread = FFile.Size;
            if (FInput->Size() != FFile.Size)
                ThrowChanged();
            return ISO_SUCCESS;
        });
    }

    // Gives back the chunk of up to 1 MiB, which every file of the image would otherwise hold on
    // to. The view points into the chunk and has to go with it.
    int Close() {
        FInput.reset();
        FChunk.clear();
        FBuffered = {};
        return ISO_SUCCESS;
    }

    int Read(void* to, size_t count) {
        // Refills only when the buffer is used up. At the end of the file a refill yields an empty
        // chunk, and the result of 0 tells the library so.
        if (FBuffered.isEmpty() && FFailure.Guard(ISO_FILE_READ_ERROR, [this] { return Refill(); }) < 0)
            return int(ISO_FILE_READ_ERROR);
        const qsizetype taken = std::min(qsizetype(count), FBuffered.size());
        std::copy_n(FBuffered.begin(), taken, static_cast<char*>(to));
        FBuffered = FBuffered.sliced(taken);
        return int(taken);
    }

    // A file of 1,500,000 bytes comes in chunks of 1,048,576 and 451,424. Fewer bytes than
    // expected mean that the file has shrunk since it was opened.
    int Refill() {
        FChunk.resize(std::min(FUnread, ChunkBlocks * DiscBlockSize));
        if (FInput->Read({FChunk.data(), size_t(FChunk.size())}) != FChunk.size())
            ThrowChanged();
        FUnread -= FChunk.size();
        FBuffered = FChunk;
        return ISO_SUCCESS;
    }

    [[noreturn]] void ThrowChanged() const { throw EOxError(FFile.Path + " has changed since it was added"); }

    // A copy, so that the stream does not depend on the node from which it was made.
    TSourceFile FFile;
    TFailure& FFailure;
    std::unique_ptr<TInputFile> FInput;
    qint64 FUnread = 0;
    QByteArray FChunk;
    QByteArrayView FBuffered;
};

/// The library's tree of an image: empty, or that of an earlier session.
class TVolume {
public:
    explicit TVolume(const std::optional<TPreviousSession>& previous) {
        InitialiseLibrary();
        IsoImage* image = nullptr;
        Check(iso_image_new("", &image));
        FImage.reset(image);
        if (previous)
            Import(*previous);
    }

    IsoImage* Image() const { return FImage.get(); }
    IsoDir* Root() const { return iso_image_get_root(Image()); }

    // Shared by the callbacks of the disc and of all files. It is declared before the image and so
    // outlives the streams in it, which refer to it.
    TFailure Failure;

private:
    void Import(const TPreviousSession& session) {
        FDisc = session.Disc;
        const auto succeed = [](IsoDataSource*) { return ISO_SUCCESS; };
        // The caller keeps the disc open, so opening and closing have nothing to do. The source
        // carries a pointer to this volume, but does not own it.
        const THandle<IsoDataSource, iso_data_source_unref> source(new (malloc(sizeof(IsoDataSource))) IsoDataSource{
            0, 1, succeed, succeed, &ReadBlock, [](IsoDataSource*) {}, this});

        IsoReadOpts* created = nullptr;
        Check(iso_read_opts_new(&created, 0));
        const THandle<IsoReadOpts, iso_read_opts_free> options(created);
        iso_read_opts_set_start_block(created, uint32_t(session.Start));
        const int result = iso_image_import(Image(), source.get(), created, nullptr);
        // An exception of the disc says more than the library's result, so it goes first.
        Failure.Rethrow();
        if (result < 0)
            throw EOxError(QString("The disc's last session cannot be imported: ") + iso_error_to_msg(result));
    }

    static int ReadBlock(IsoDataSource* source, uint32_t block, uint8_t* to) {
        auto& volume = *static_cast<TVolume*>(source->data);
        return volume.Failure.Guard(ISO_DATA_SOURCE_FAILURE, [&] {
            // The library asks for one block of 2048 bytes and provides room for no more. The
            // block's address is passed on unchanged.
            std::ranges::copy(volume.FDisc->ReadBlocks(block, 1), to);
            return ISO_SUCCESS;
        });
    }

    IBlockReader* FDisc = nullptr;
    THandle<IsoImage, iso_image_unref> FImage;
};

void ListFolder(IsoDir* folder, TImageNode& into) {
    IsoDirIter* created = nullptr;
    Check(iso_dir_get_children(folder, &created));
    const THandle<IsoDirIter, iso_dir_iter_free> children(created);
    for (IsoNode* child = nullptr; Check(iso_dir_iter_next(created, &child)) == 1;) {
        // Sets IsFolder alone. Whatever is not a directory counts as a file, and stays without a
        // source, by which AddChildren knows that it is on the disc already.
        auto& node = into.Children[iso_node_get_name(child)] = std::make_unique<TImageNode>(ISO_NODE_IS_DIR(child));
        if (node->IsFolder)
            ListFolder(ISO_DIR(child), *node);
    }
}

THandle<IsoWriteOpts, iso_write_opts_free> WriteOptionsFor(const TImageContent& content) {
    constexpr int Level3WithRockRidge = 1, ForJolietOnly = 2, InEveryTree = 7;
    IsoWriteOpts* options = nullptr;
    // Level 3 allows files above 4 GiB. Rock Ridge holds full names, and all three times of a file.
    Check(iso_write_opts_new(&options, Level3WithRockRidge));
    // Lifts the limits of plain ISO 9660, which are eight levels of folders and paths of 255
    // characters.
    iso_write_opts_set_allow_deep_paths(options, 1);
    iso_write_opts_set_allow_longer_paths(options, 1);
    iso_write_opts_set_relaxed_vol_atts(options, 1);
    iso_write_opts_set_dir_rec_mtime(options, InEveryTree);
    iso_write_opts_set_always_gmt(options, 1);

    iso_write_opts_set_joliet(options, (content.Options.FileSystems & fsJoliet) != 0);
    iso_write_opts_set_joliet_long_names(options, 1);
    iso_write_opts_set_joliet_longer_paths(options, 1);
    iso_write_opts_set_joliet_utf16(options, 1);
    iso_write_opts_set_omit_version_numbers(options, ForJolietOnly);
    iso_write_opts_set_no_force_dots(options, ForJolietOnly);

    // Addresses in the image count from the start of the disc. A session that begins at block
    // 12000 therefore has to know so when it is laid out.
    iso_write_opts_set_ms_block(options, uint32_t(content.Options.StartBlock));
    // After an import only new data is written, and the earlier files are referred to where they
    // lie.
    iso_write_opts_set_appendable(options, content.Previous.has_value());
    // Room for four chunks, 4 MiB, so that the library's thread can work ahead while a chunk is
    // being consumed.
    iso_write_opts_set_fifo_size(options, 4 * ChunkBlocks);
    return THandle<IsoWriteOpts, iso_write_opts_free>(options);
}

/// Ends the library's thread, which may still be producing.
void ReleaseOutput(burn_source* output) {
    // The order matters: the producer has to stop before its data is released, and the structure
    // itself goes last.
    output->cancel(output);
    output->free_data(output);
    free(output);
}

class TIso9660Stream final : public IImageStream {
public:
    explicit TIso9660Stream(const TImageContent& content) : FOptions(content.Options), FVolume(content.Previous) {
        iso_image_set_volume_id(FVolume.Image(), content.VolumeName);
        AddChildren(FVolume.Root(), content.Root);
        if (content.Boot)
            AddBootImage(*content.Boot, content.Root);
        burn_source* output = nullptr;
        // Comes after everything has been added: this lays the image out and starts the thread
        // that produces it, and the tree must not change from then on.
        Check(iso_image_create_burn_source(FVolume.Image(), WriteOptionsFor(content).get(), &output));
        FOutput.reset(output);
        FTotalBlocks = output->get_size(output) / DiscBlockSize;
    }

    qint64 TotalBlocks() const override { return FTotalBlocks; }
    qint64 StartBlock() const override { return FOptions.StartBlock; }

    void Read(std::span<char> buffer) override {
        WaitUntilBuffered(buffer.size());
        const int size = int(buffer.size());
        const int count = FOutput->read_xt(FOutput.get(), reinterpret_cast<unsigned char*>(buffer.data()), size);
        // A source file that fails also makes the library deliver too little, so the stored reason
        // is thrown before the count is judged.
        FVolume.Failure.Rethrow();
        if (count != size)
            throw EOxError("The image has ended before its last block");
    }

private:
    /// A reader that waits inside the library is woken for every single block, which costs more than the copying.
    void WaitUntilBuffered(size_t wanted) const {
        constexpr int Producing = 1;
        size_t capacity = 0, spare = 0;
        // Waits until enough is buffered: with 4 MiB of capacity and 3.5 MiB spare, a request for
        // 1 MiB sleeps on. A request larger than the buffer waits for a full one only, as it could
        // never be met otherwise. Once the producer has ended or failed, there is nothing to wait
        // for.
        while (iso_ring_buffer_get_status(FOutput.get(), &capacity, &spare) == Producing &&
               capacity - spare < std::min(wanted, capacity))
            std::this_thread::sleep_for(std::chrono::microseconds(250));
    }

    // A file without a source belongs to the earlier session. The imported tree has it already, so
    // it is passed over.
    void AddChildren(IsoDir* folder, const TImageNode& node) {
        // The library keeps a sorted list, which it searches from the front. Backwards, each search ends at once.
        for (const auto& [name, child] : node.Children | std::views::reverse) {
            if (child->IsFolder)
                AddChildren(RequireFolder(folder, name), *child);
            else if (child->Source)
                AddFile(folder, name, *child->Source);
        }
    }

    IsoDir* RequireFolder(IsoDir* parent, const QByteArray& name) {
        // A folder of the earlier session is extended, not made anew. The node is sure to be a
        // folder, because the content lists the same session and refuses a folder where a file has
        // the name.
        if (IsoNode* imported = nullptr; iso_image_dir_get_node(FVolume.Image(), parent, name, &imported, 0) == 1)
            return ISO_DIR(imported);
        IsoDir* folder = nullptr;
        Check(iso_image_add_new_dir(FVolume.Image(), parent, name, &folder));
        return folder;
    }

    IsoNode* AddFile(IsoDir* folder, const QByteArray& name, const TSourceFile& source) {
        THandle<IsoStream, iso_stream_unref> stream(TSourceStream::Create(source, FVolume.Failure));
        IsoFile* file = nullptr;
        Check(iso_image_add_new_file(FVolume.Image(), folder, name, stream.get(), &file));
        std::ignore = stream.release(); // The node has taken it over.

        IsoNode* node = ISO_NODE(file);
        // Read-only for everybody, as the disc is. The owner's right to execute is extended to
        // all.
        iso_node_set_permissions(node, source.IsExecutable ? 0555 : 0444);
        if (FOptions.KeepFileTimes) {
            iso_node_set_atime(node, source.Accessed);
            iso_node_set_mtime(node, source.Modified);
            // Gets the time of creation, not that of the last change of status which a Unix system
            // keeps under this name.
            iso_node_set_ctime(node, source.Created);
        }
        return node;
    }

    /// The library wants the boot image and its catalogue in the tree, so they go there hidden.
    void AddBootImage(const TBootImage& boot, const TImageNode& root) {
        // The last flag keeps the data in the image although no tree shows the name; the firmware
        // finds it by its address.
        constexpr int Hidden = LIBISO_HIDE_ON_RR | LIBISO_HIDE_ON_JOLIET | LIBISO_HIDE_BUT_WRITE;
        // If the root has a "boot.img" already, this one becomes "_boot.img".
        const QByteArray name = root.UnusedName("boot.img");
        iso_node_set_hidden(AddFile(FVolume.Root(), name, boot.File), Hidden);

        iso_image_remove_boot_image(FVolume.Image()); // That of an imported session.
        ElToritoBootImage* entry = nullptr;
        Check(iso_image_set_boot_image(FVolume.Image(), ('/' + name).constData(), ELTORITO_NO_EMUL,
                                       ('/' + root.UnusedName("boot.cat")).constData(), &entry));
        iso_image_set_boot_catalog_hidden(FVolume.Image(), Hidden);
        el_torito_set_load_size(entry, BootLoadSectors);
        uint8_t manufacturer[28] = {};
        // The field has 28 bytes: a longer name is cut, and a shorter one is followed by zeros.
        std::ranges::copy(boot.Manufacturer.left(sizeof manufacturer), manufacturer);
        el_torito_set_id_string(entry, manufacturer);
    }

    TImageOptions FOptions;
    TVolume FVolume;
    // Declared after the volume and so destroyed first, which ends the library's thread while the
    // tree and the failure it uses still exist.
    THandle<burn_source, ReleaseOutput> FOutput;
    qint64 FTotalBlocks = 0;
};

} // namespace

void ListSession(const TPreviousSession& session, TImageNode& root) {
    // The volume is a temporary that lasts until the names are copied. TIso9660Stream imports the
    // session again for writing.
    ListFolder(TVolume(session).Root(), root);
}

std::unique_ptr<IImageStream> WriteIso9660(const TImageContent& content) {
    return std::make_unique<TIso9660Stream>(content);
}

} // namespace Ox
