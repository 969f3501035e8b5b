#pragma once

#include "Platform/System/Errors.h"

#include <QHash>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Ox {

/// A fault at a line of a YAML text.
class EYamlError : public EOxError {
public:
    EYamlError(int line, const QString& message) : EOxError(message), Line(line) {}

    int Line;
};

struct TYamlNode {
    enum class TKind { Scalar, Sequence, Mapping };

    TKind Kind = TKind::Scalar;
    /// The text of a scalar.
    QString Text;
    /// Whether a scalar is written without quotes, where its text allows that.
    bool IsPlain = true;
    /// The items of a sequence, or the values of a mapping.
    std::vector<TYamlNode> Children;
    /// The key under which a mapping holds this node.
    QString Key;
    /// Counted from 1; for a value of a mapping, the line of its key.
    int Line = 0;

    static TYamlNode Scalar(const QString& text, bool isPlain = true) { return {TKind::Scalar, text, isPlain}; }
    static TYamlNode Sequence(const QStringList& items = {});
    static TYamlNode Mapping() { return {TKind::Mapping}; }

    /// Whether nothing was written, as in "key:".
    bool IsNull() const { return Kind == TKind::Scalar && IsPlain && Text.isEmpty(); }
    const TYamlNode* Find(QStringView key) const;
    void Add(const QString& key, TYamlNode value);
};

/// Where a YAML text comes from.
class IYamlInput {
public:
    /// Fills the buffer, and gives less only at the end.
    virtual qsizetype Read(std::span<char> buffer) = 0;
    /// Starts again at the first byte, to find the line of a byte that cannot be read as text.
    virtual void Rewind() = 0;

protected:
    ~IYamlInput() = default;
};

/// A text in memory as an input.
class TYamlText final : public IYamlInput {
public:
    explicit TYamlText(QByteArrayView text) : FText(text) {}

    qsizetype Read(std::span<char> buffer) override;
    void Rewind() override { FPosition = 0; }

private:
    QByteArrayView FText;
    qsizetype FPosition = 0;
};

/// Reads one document event by event, so that a caller can build what it needs from each part as it comes and keep
/// none of the text. Throws EYamlError, also for aliases, repeated keys and absurd nesting; an error of the input
/// itself is thrown as it was.
///
/// The reader stands at a node: at the start of the document's root, and at each item or value that it hands to a
/// caller, who reads that node with one of the Read functions or skips it.
class TYamlReader {
public:
    explicit TYamlReader(IYamlInput& input);
    ~TYamlReader();
    Q_DISABLE_COPY_MOVE(TYamlReader)

    /// Stands at the root, and says whether there is one: an empty text has none.
    bool StartDocument();
    /// After the root has been read. Throws when another document follows.
    void EndDocument();

    TYamlNode::TKind Kind() const;
    /// Of the node's first event; a value's own line, not its key's.
    int Line() const;

    TYamlNode ReadNode();
    /// Reads into a new node where it is kept, since a move costs as much as making it.
    void ReadNode(TYamlNode& node) { Fill(node); }
    void Skip() { ReadNode(); }
    /// Of a sequence: stands at each item and calls `item`, which reads it.
    void ReadItems(const std::function<void()>& item);
    /// Of a mapping: stands at each value and calls `value` with its key and the key's line. `value` reads it.
    void ReadPairs(const std::function<void(const QString& key, int line)>& value);
    /// Whether what was thrown came from the input.
    bool HasInputFailed() const { return bool(FInputError); }

private:
    struct TParser;

    int Next();
    /// Checks the node that the reader has come to.
    void Enter();
    void Fill(TYamlNode& node);
    QString Text();
    [[noreturn]] void ThrowInputError();
    /// The parser's way in to the input.
    static int ReadInput(void* reader, uchar* buffer, size_t size, size_t* sizeRead);

    IYamlInput& FInput;
    std::unique_ptr<TParser> FParser;
    int FDepth = 0;
    /// What the input threw, carried across the parser.
    std::exception_ptr FInputError;
    QHash<QByteArray, QString> FTexts;
};

/// Reads one document whole.
TYamlNode ParseYaml(QByteArrayView text);
QByteArray EmitYaml(const TYamlNode& root);

} // namespace Ox
