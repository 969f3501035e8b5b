/*
 * Turns the number of a recorder's result code into an English sentence through one constant
 * table. EDiscError builds its message from this lookup, so a wording changed here changes what
 * such an exception says. The lookup does not depend on TDiscErrorCode: the table covers many
 * codes beyond that enumeration, and a code without a row still gives a text that names its
 * number.
 */
#include "DiscErrors.h"

namespace Ox {
namespace {

// Plain literals only, so that the table can be constexpr and needs no work at start-up. A QString
// is made just for the row that is found.
struct TErrorText {
    // Unsigned, because codes from 0x80000000 upwards do not fit a signed 32-bit integer, and the
    // braces of the table would refuse to narrow them.
    quint32 Code;
    // Points to a string literal, which lives as long as the program. The conversion to QString
    // reads it as UTF-8, which matters as soon as a text goes beyond ASCII.
    const char* Text;
};

// The rows ascend by code, which helps a reader to find one, but the search does not rely on it.
// If a code stood here twice, the first row would win. By the HRESULT convention the top bit marks
// a failure, so the rows that begin with 0x00 are remarks on something that succeeded. Each member
// of TDiscErrorCode has a row; a new member needs one too, or its EDiscError would speak of an
// unknown error.
constexpr TErrorText ErrorTexts[] = {
    {0x00AA0004, "The drive chose another rotation mode than the one asked for."},
    {0x00AA0005, "The drive chose another speed than the one asked for."},
    {0x00AA0006, "The drive chose another speed and rotation mode than those asked for."},
    {0x00AA0200, "The drive carried out the command, and had something to remark."},
    {0x00AA0302, "Nothing is being written at the moment."},
    {0x00AA0A08, "The track has an index at that place already."},
    {0x80AA0900, "Another erase is using the recorder."},
    {0x80AA0901, "An erase takes one recorder only."},
    {0x80AA0902, "The drive told too little about the disc."},
    {0x80AA0903, "The drive told too little about what it can do."},
    {0x80AA0904, "This disc cannot be erased."},
    {0x80AA0905, "The drive could not erase the disc."},
    {0x80AA0906, "The erase was not over after an hour."},
    {0x80AA0907, "The drive gave a strange answer while erasing; the disc may be spoilt."},
    {0x80AA0908, "The drive could not spin the disc up."},
    {0x80AA0A00, "The raw image is finished and can no longer be changed."},
    {0x80AA0A01, "A disc holds 99 tracks at the most."},
    {0x80AA0A02, "A raw image cannot have sectors of this kind."},
    {0x80AA0A03, "The raw image needs a track first."},
    {0x80AA0A04, "This has to be set before the first track is added."},
    {0x80AA0A05, "The track does not fit into the raw image."},
    {0x80AA0A06, "The track has no room for another index."},
    {0x80AA0A07, "The track has no index at that place."},
    {0x80AA0A09, "The index at the start of a track has to stay."},
    {0xC0AA0002, "The request was canceled."},
    {0xC0AA0003, "Choose a recorder first."},
    {0xC0AA0007, "What was read back from the disc differs from what was written."},
    {0xC0AA0201, "The drive lacks the page of settings that was asked for."},
    {0xC0AA0202, "There is no media in the device."},
    {0xC0AA0203, "The drive cannot make sense of this disc."},
    {0xC0AA0204, "The disc lies the wrong way up."},
    {0xC0AA0205, "The drive is still starting; try again in a moment."},
    {0xC0AA0206, "The disc is still being formatted."},
    {0xC0AA0207, "The drive is occupied with a long job."},
    {0xC0AA0208, "The drive does not accept these settings together."},
    {0xC0AA0209, "The disc is protected against writing."},
    {0xC0AA020A, "The drive lacks the feature that was asked for."},
    {0xC0AA020B, "The feature cannot be used with the disc that is loaded."},
    {0xC0AA020C, "The drive cannot list its features."},
    {0xC0AA020D, "The drive did not answer in time."},
    {0xC0AA020E, "The disc lacks the DVD structure that was asked for."},
    {0xC0AA020F, "The disc and the drive have no speed in common."},
    {0xC0AA0210, "The drive cannot be opened; another program may be using it."},
    {0xC0AA0211, "The name given for locking the drive is not allowed."},
    {0xC0AA02FF, "The drive's answer makes no sense."},
    {0xC0AA0300, "The data did not reach the drive fast enough."},
    {0xC0AA0301, "The drive reported a fault."},
    {0xC0AA0400, "A data disc is being written already."},
    {0xC0AA0401, "No data disc is being written."},
    {0xC0AA0402, "The disc is closed and takes no further session."},
    {0xC0AA0403, "The image has a size that cannot be written."},
    {0xC0AA0404, "The image does not fit on the disc."},
    {0xC0AA0405, "The disc is not blank."},
    {0xC0AA0406, "Data cannot be written to this kind of disc."},
    {0xC0AA0407, "This drive cannot write data discs."},
    {0xC0AA0408, "The name given for writing a data disc is not allowed."},
    {0xC0AA0500, "An audio track is being written already."},
    {0xC0AA0501, "No audio track is being written."},
    {0xC0AA0502, "The disc has to be prepared for audio tracks first."},
    {0xC0AA0503, "This cannot be done once the disc is prepared for audio tracks."},
    {0xC0AA0504, "This can be set for a blank disc only."},
    {0xC0AA0505, "An empty disc has no table of contents."},
    {0xC0AA0506, "Audio tracks need a blank disc."},
    {0xC0AA0507, "Audio tracks cannot be written to this kind of disc."},
    {0xC0AA0508, "The disc has its 99 audio tracks already."},
    {0xC0AA0509, "The audio track does not fit on the disc."},
    {0xC0AA050A, "Choose a recorder before preparing the disc for audio tracks."},
    {0xC0AA050B, "The recording code (ISRC) is malformed."},
    {0xC0AA050C, "The catalogue number of the disc is malformed."},
    {0xC0AA050D, "The audio data cannot be written as a track."},
    {0xC0AA050E, "This drive cannot write track by track."},
    {0xC0AA050F, "The name given for writing audio tracks is not allowed."},
    {0xC0AA0600, "A raw image is being written already."},
    {0xC0AA0601, "No raw image is being written."},
    {0xC0AA0602, "The disc has to be prepared for a raw image first."},
    {0xC0AA0603, "This cannot be done once the disc is prepared for a raw image."},
    {0xC0AA0604, "The name given for writing a raw image is not allowed."},
    {0xC0AA0606, "A raw image needs a blank disc."},
    {0xC0AA0607, "A raw image cannot be written to this kind of disc."},
    {0xC0AA0609, "The raw image does not fit on the disc."},
    {0xC0AA060A, "Choose a recorder before preparing the disc for a raw image."},
    {0xC0AA060D, "The data cannot be written as a raw image."},
    {0xC0AA060E, "The drive cannot write raw blocks of this kind."},
    {0xC0AA060F, "The lead-in of the raw image is too short for the disc."},
    {0xC0AA0610, "This drive cannot write raw images."},
    {0xC0AA0909, "Discs of this kind are not for erasing."},
    {0xC0AA090A, "This drive cannot erase discs."},
    {0xC0AA090B, "The name given for erasing is not allowed."},
};

} // namespace

// Takes a bare number rather than a TDiscErrorCode, so that a code can be explained which the
// enumeration lacks. An unknown code is no error here: EDiscError calls this while it is being
// constructed, and needs a text in either case.
QString DiscErrorText(quint32 code) {
    // Compares the code of each row from the front, which is quick enough for fewer than a hundred
    // rows. A miss gives the end of the table, where there is no row to read, hence the test. For
    // 0xC0AA0202 the result is "There is no media in the device."
    if (const auto* found = std::ranges::find(ErrorTexts, code, &TErrorText::Code); found != std::end(ErrorTexts))
        return found->Text;
    // The zeros in front are kept, so that the number can be looked up as it is usually written:
    // 0x00AA0301, which has no row, ends the text as "0x00AA0301" and not as "0xAA0301".
    return QString::asprintf("Unknown Error : 0x%08X", code);
}

} // namespace Ox
