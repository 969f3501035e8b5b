#include "Yaml.h"

#include <QScopeGuard>
#include <QSet>

#include <yaml.h>

namespace Ox {
namespace {

using TKind = TYamlNode::TKind;

const QString OutOfMemory = QStringLiteral("there is not enough memory");

/// Two levels for each level of steps.
constexpr int DeepestNesting = 200;

class TParser {
public:
    explicit TParser(QByteArrayView text) : FText(text) {
        yaml_parser_initialize(&FParser);
        yaml_parser_set_input_string(&FParser, reinterpret_cast<const uchar*>(text.isEmpty() ? "" : text.data()),
                                     text.size());
    }
    ~TParser() {
        yaml_event_delete(&FEvent);
        yaml_parser_delete(&FParser);
    }
    Q_DISABLE_COPY_MOVE(TParser)

    TYamlNode ParseDocument() {
        Next(); // The start of the stream.
        if (Next() == YAML_STREAM_END_EVENT)
            return {};
        Next();
        TYamlNode root;
        Parse(root, 0);
        Next(); // The end of the document.
        if (Next() != YAML_STREAM_END_EVENT)
            throw EYamlError(Line(), "there is more than one document");
        return root;
    }

private:
    int Line() const { return int(FEvent.start_mark.line) + 1; }

    yaml_event_type_t Next() {
        const int lastLine = Line();
        yaml_event_delete(&FEvent);
        if (yaml_parser_parse(&FParser, &FEvent))
            return FEvent.type;
        // The parser has no place and no words for running out of memory.
        if (FParser.error == YAML_MEMORY_ERROR)
            throw EYamlError(lastLine, OutOfMemory);
        const int line = FParser.error == YAML_READER_ERROR ? int(FText.first(FParser.problem_offset).count('\n'))
                                                            : int(FParser.problem_mark.line);
        const QString context = FParser.context ? QString(" ") + FParser.context : QString();
        throw EYamlError(line + 1, FParser.problem + context);
    }

    /// Fills a new node from the current event, which begins it. Each node is made where it is kept, since a move
    /// costs as much as making it.
    void Parse(TYamlNode& node, int depth) {
        if (depth > DeepestNesting)
            throw EYamlError(Line(), "the nesting is too deep");
        node.Line = Line();
        switch (FEvent.type) {
        case YAML_SCALAR_EVENT:
            node.Text = Text(QByteArrayView(FEvent.data.scalar.value, qsizetype(FEvent.data.scalar.length)));
            node.IsPlain = FEvent.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
            return;
        case YAML_SEQUENCE_START_EVENT:
            node.Kind = TKind::Sequence;
            while (Next() != YAML_SEQUENCE_END_EVENT)
                Parse(node.Children.emplace_back(), depth + 1);
            return;
        case YAML_MAPPING_START_EVENT:
            node.Kind = TKind::Mapping;
            ParsePairs(node, depth + 1);
            return;
        default:
            throw EYamlError(Line(), "aliases are not supported; put a text that starts with \"*\" in quotes");
        }
    }

    /// Keys, type names and small values repeat from step to step, so each short text is decoded once and shared. A
    /// project has few of them; the many texts of a huge file that are all different are not kept.
    QString Text(QByteArrayView utf8) {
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

    void ParsePairs(TYamlNode& mapping, int depth) {
        // A step has a few keys, which are quicker to compare than to hash; a long mapping fills the set.
        constexpr size_t MostComparedKeys = 16;
        QSet<QString> keys;
        while (Next() != YAML_MAPPING_END_EVENT) {
            TYamlNode key;
            Parse(key, depth);
            if (key.Kind != TKind::Scalar)
                throw EYamlError(key.Line, "a key must be a name");
            const bool isLong = mapping.Children.size() >= MostComparedKeys;
            if (isLong && keys.isEmpty())
                for (const TYamlNode& value : mapping.Children)
                    keys.insert(value.Key);
            if (isLong ? keys.contains(key.Text) : mapping.Find(key.Text) != nullptr)
                throw EYamlError(key.Line, '"' + key.Text + "\" is given twice");
            if (isLong)
                keys.insert(key.Text);
            Next();
            TYamlNode& value = mapping.Children.emplace_back();
            Parse(value, depth);
            value.Key = key.Text;
            value.Line = key.Line;
        }
    }

    QByteArrayView FText;
    yaml_parser_t FParser;
    yaml_event_t FEvent{};
    QHash<QByteArray, QString> FTexts;
};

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
    return TParser(text).ParseDocument();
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
