#include "Yaml.h"

#include <QScopeGuard>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

#include <yaml.h>

namespace Ox {
namespace {

using TKind = TYamlNode::TKind;

const QString OutOfMemory = QStringLiteral("there is not enough memory");

/// Two levels for each level of steps.
constexpr int DeepestNesting = 200;

} // namespace

struct TYamlReader::TParser {
    yaml_parser_t Parser;
    yaml_event_t Event{};
};

qsizetype TYamlText::Read(std::span<char> buffer) {
    const qsizetype count = std::min(qsizetype(buffer.size()), FText.size() - FPosition);
    std::copy_n(FText.data() + FPosition, count, buffer.data());
    FPosition += count;
    return count;
}

TYamlReader::TYamlReader(IYamlInput& input) : FInput(input), FParser(std::make_unique<TParser>()) {
    yaml_parser_initialize(&FParser->Parser);
    yaml_parser_set_input(&FParser->Parser, ReadInput, this);
}

TYamlReader::~TYamlReader() {
    yaml_event_delete(&FParser->Event);
    yaml_parser_delete(&FParser->Parser);
}

bool TYamlReader::StartDocument() {
    Next(); // The start of the stream.
    if (Next() == YAML_STREAM_END_EVENT)
        return false;
    Next();
    Enter();
    return true;
}

void TYamlReader::EndDocument() {
    Next(); // The end of the document.
    if (Next() != YAML_STREAM_END_EVENT)
        throw EYamlError(Line(), "there is more than one document");
}

TKind TYamlReader::Kind() const {
    switch (FParser->Event.type) {
    case YAML_SEQUENCE_START_EVENT:
        return TKind::Sequence;
    case YAML_MAPPING_START_EVENT:
        return TKind::Mapping;
    default:
        return TKind::Scalar;
    }
}

int TYamlReader::Line() const {
    return int(FParser->Event.start_mark.line) + 1;
}

TYamlNode TYamlReader::ReadNode() {
    TYamlNode node;
    Fill(node);
    return node;
}

void TYamlReader::ReadItems(const std::function<void()>& item) {
    Q_ASSERT(Kind() == TKind::Sequence);
    ++FDepth;
    while (Next() != YAML_SEQUENCE_END_EVENT) {
        Enter();
        item();
    }
    --FDepth;
}

void TYamlReader::ReadPairs(const std::function<void(const QString& key, int line)>& value) {
    Q_ASSERT(Kind() == TKind::Mapping);
    // A step has a few keys, which are quicker to compare than to hash; a long mapping fills the set.
    constexpr qsizetype MostComparedKeys = 16;
    QVarLengthArray<QString, MostComparedKeys> fewKeys;
    QSet<QString> manyKeys;
    ++FDepth;
    while (Next() != YAML_MAPPING_END_EVENT) {
        Enter();
        const int line = Line();
        if (Kind() != TKind::Scalar) {
            Skip(); // What it holds may be at fault first.
            throw EYamlError(line, "a key must be a name");
        }
        const QString key = Text();
        if (fewKeys.size() < MostComparedKeys ? fewKeys.contains(key) : manyKeys.contains(key))
            throw EYamlError(line, '"' + key + "\" is given twice");
        if (fewKeys.size() < MostComparedKeys) {
            fewKeys.append(key);
            if (fewKeys.size() == MostComparedKeys)
                manyKeys = QSet<QString>(fewKeys.begin(), fewKeys.end());
        } else {
            manyKeys.insert(key);
        }
        Next();
        Enter();
        value(key, line);
    }
    --FDepth;
}

int TYamlReader::Next() {
    yaml_event_t& event = FParser->Event;
    const int lastLine = Line();
    yaml_event_delete(&event);
    if (yaml_parser_parse(&FParser->Parser, &event))
        return event.type;
    const yaml_parser_t& parser = FParser->Parser;
    if (FInputError)
        std::rethrow_exception(FInputError);
    // The parser has no place and no words for running out of memory.
    if (parser.error == YAML_MEMORY_ERROR)
        throw EYamlError(lastLine, OutOfMemory);
    if (parser.error == YAML_READER_ERROR)
        ThrowInputError();
    const QString context = parser.context ? QString(" ") + parser.context : QString();
    throw EYamlError(int(parser.problem_mark.line) + 1, parser.problem + context);
}

/// A byte that is not text has no place but its offset, which the lines before it turn into a line.
void TYamlReader::ThrowInputError() {
    const yaml_parser_t& parser = FParser->Parser;
    const QString problem = parser.problem;
    qint64 rest = qint64(parser.problem_offset);
    int line = 1;
    FInput.Rewind();
    std::array<char, 1 << 16> block;
    while (rest > 0) {
        const qsizetype count = FInput.Read(block);
        if (count == 0)
            break;
        const qsizetype counted = qsizetype(std::min<qint64>(rest, count));
        line += int(std::count(block.begin(), block.begin() + counted, '\n'));
        rest -= counted;
    }
    throw EYamlError(line, problem);
}

void TYamlReader::Enter() {
    if (FDepth > DeepestNesting)
        throw EYamlError(Line(), "the nesting is too deep");
    const yaml_event_type_t type = FParser->Event.type;
    if (type != YAML_SCALAR_EVENT && type != YAML_SEQUENCE_START_EVENT && type != YAML_MAPPING_START_EVENT)
        throw EYamlError(Line(), "aliases are not supported; put a text that starts with \"*\" in quotes");
}

void TYamlReader::Fill(TYamlNode& node) {
    node.Line = Line();
    switch (Kind()) {
    case TKind::Scalar:
        node.Text = Text();
        node.IsPlain = FParser->Event.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        return;
    case TKind::Sequence:
        node.Kind = TKind::Sequence;
        ReadItems([&] { Fill(node.Children.emplace_back()); });
        return;
    case TKind::Mapping:
        node.Kind = TKind::Mapping;
        ReadPairs([&](const QString& key, int line) {
            TYamlNode& value = node.Children.emplace_back();
            Fill(value);
            value.Key = key;
            value.Line = line;
        });
        return;
    }
}

/// Keys, type names and small values repeat from step to step, so each short text is decoded once and shared. A
/// project has few of them; the many texts of a huge file that are all different are not kept.
QString TYamlReader::Text() {
    const auto& scalar = FParser->Event.data.scalar;
    const QByteArrayView utf8(scalar.value, qsizetype(scalar.length));
    constexpr qsizetype LongestShared = 48;
    constexpr qsizetype MostShared = 4096;
    if (utf8.size() > LongestShared)
        return QString::fromUtf8(utf8);
    const auto known = FTexts.constFind(QByteArray::fromRawData(utf8.data(), utf8.size()));
    if (known != FTexts.cend())
        return *known;
    if (FTexts.size() >= MostShared)
        return QString::fromUtf8(utf8);
    return *FTexts.insert(utf8.toByteArray(), QString::fromUtf8(utf8));
}

/// An exception cannot pass through the parser, so it waits in the reader.
int TYamlReader::ReadInput(void* reader, uchar* buffer, size_t size, size_t* sizeRead) {
    auto& self = *static_cast<TYamlReader*>(reader);
    try {
        *sizeRead = size_t(self.FInput.Read({reinterpret_cast<char*>(buffer), size}));
        return 1;
    } catch (...) {
        self.FInputError = std::current_exception();
        return 0;
    }
}

namespace {

int AddScalar(yaml_document_t& document, const QString& text, bool isPlain) {
    const yaml_scalar_style_t style = text.contains('\n')          ? YAML_LITERAL_SCALAR_STYLE
                                      : isPlain && !text.isEmpty() ? YAML_PLAIN_SCALAR_STYLE
                                                                   : YAML_DOUBLE_QUOTED_SCALAR_STYLE;
    const QByteArray bytes = text.toUtf8();
    return yaml_document_add_scalar(&document, nullptr, reinterpret_cast<const uchar*>(bytes.constData()),
                                    int(bytes.size()), style);
}

int AddNode(yaml_document_t& document, const TYamlNode& node) {
    if (node.Kind == TKind::Scalar)
        return AddScalar(document, node.Text, node.IsPlain);
    if (node.Kind == TKind::Sequence) {
        const int sequence = yaml_document_add_sequence(&document, nullptr, YAML_BLOCK_SEQUENCE_STYLE);
        for (const TYamlNode& item : node.Children)
            yaml_document_append_sequence_item(&document, sequence, AddNode(document, item));
        return sequence;
    }
    const int mapping = yaml_document_add_mapping(&document, nullptr, YAML_BLOCK_MAPPING_STYLE);
    for (const TYamlNode& value : node.Children) {
        const int key = AddScalar(document, value.Key, true);
        yaml_document_append_mapping_pair(&document, mapping, key, AddNode(document, value));
    }
    return mapping;
}

int AppendTo(void* output, uchar* bytes, size_t size) {
    static_cast<QByteArray*>(output)->append(reinterpret_cast<const char*>(bytes), qsizetype(size));
    return 1;
}

} // namespace

TYamlNode TYamlNode::Sequence(const QStringList& items) {
    TYamlNode sequence{TKind::Sequence};
    for (const QString& item : items)
        sequence.Children.push_back(Scalar(item));
    return sequence;
}

const TYamlNode* TYamlNode::Find(QStringView key) const {
    const auto found = std::ranges::find_if(Children, [&](const TYamlNode& child) { return child.Key == key; });
    return found == Children.end() ? nullptr : &*found;
}

void TYamlNode::Add(const QString& key, TYamlNode value) {
    value.Key = key;
    Children.push_back(std::move(value));
}

TYamlNode ParseYaml(QByteArrayView text) {
    TYamlText input(text);
    TYamlReader reader(input);
    if (!reader.StartDocument())
        return {};
    TYamlNode root = reader.ReadNode();
    reader.EndDocument();
    return root;
}

QByteArray EmitYaml(const TYamlNode& root) {
    QByteArray output;
    yaml_emitter_t emitter;
    yaml_emitter_initialize(&emitter);
    const auto deleteEmitter = qScopeGuard([&] { yaml_emitter_delete(&emitter); });
    yaml_emitter_set_output(&emitter, AppendTo, &output);
    yaml_emitter_set_unicode(&emitter, true);
    yaml_emitter_set_width(&emitter, -1);

    yaml_document_t document;
    yaml_document_initialize(&document, nullptr, nullptr, nullptr, true, true);
    AddNode(document, root);
    if (!yaml_emitter_dump(&emitter, &document) || !yaml_emitter_close(&emitter)) // Dumping frees the document.
        throw EOxError(QString("Cannot write YAML: ") +
                       (emitter.error == YAML_MEMORY_ERROR ? OutOfMemory : QString(emitter.problem)));
    return output;
}

} // namespace Ox
