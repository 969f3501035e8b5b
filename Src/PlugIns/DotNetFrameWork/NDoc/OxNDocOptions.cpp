#include "OxNDocOptions.h"

namespace Ox {

TOxNDocOptions::TOxNDocOptions() {
    AddLocation("NDocLocation");
    AddLocation("NDoc13Location");
}

void TOxNDocOptions::LoadOptions(const IOxOptionsReader& reader) {
    TToolOptions::LoadOptions(reader);
    FDefaultVersion = reader.ReadInteger("DefaultVersion", FDefaultVersion) == NDoc13 ? NDoc13 : NDoc12;
}

void TOxNDocOptions::SaveOptions(IOxOptionsWriter& writer) const {
    TToolOptions::SaveOptions(writer);
    writer.WriteInteger("DefaultVersion", FDefaultVersion);
}

} // namespace Ox

#include "moc_OxNDocOptions.cpp"
