/*
 * Reads and rewrites ONNX models at the level of protobuf's wire format, without generated message
 * classes. readFields splits a byte range into fields, and parseModel applies it level by level to
 * the model, its graph, the nodes and their attributes. Graph then indexes parsed nodes by value
 * name, to tell which node produces a value, which ones read it and whether it is constant. The
 * write functions append encoded fields, and withGraph puts a new graph message among the model's
 * other fields. Fields hold offsets rather than copies, so they must be used with the same
 * unchanged string they were read from.
 */
#include "ocr/OnnxWire.h"

#include <cstring>

namespace onnxwire {

// Decodes seven bits per byte, lowest group first, with the high bit set on each byte but the
// last: 0xAC 0x02 gives 44 + (2 << 7) = 300. On success i stands just after the number. It fails
// when the string ends early or ten bytes pass without a last one; i and out have then already
// changed.
bool readVarint(const std::string &b, size_t &i, uint64_t &out)
{
    out = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (i >= b.size())
            return false;
        const uint8_t c = uint8_t(b[i++]);
        out |= uint64_t(c & 0x7f) << shift;
        if (c < 0x80)
            return true;
    }
    return false;
}

// Appends the fields of one message in file order, without descending into nested messages. It
// returns false at an unknown wire type or a field that does not fit; the fields found before that
// stay in the vector, so the result counts only when true is returned.
bool readFields(const std::string &b, size_t begin, size_t end, std::vector<Field> &fields)
{
    size_t i = begin;
    while (i < end) {
        Field f;
        f.begin = i;
        uint64_t key = 0;
        // readVarint stops at the end of the whole string, not of this message, so a key that runs
        // past end has to be caught here.
        if (!readVarint(b, i, key) || i > end)
            return false;
        // The low three bits are the wire type and the rest is the field number: 0x0A gives number
        // 1 and wire type 2, length-delimited.
        f.number = uint32_t(key >> 3);
        f.wire = int(key & 7);
        switch (f.wire) {
        case kVarint:
            if (!readVarint(b, i, f.value) || i > end)
                return false;
            break;
        case kFixed64:
            if (end - i < 8)
                return false;
            // The bytes are copied as they stand, which relies on a little-endian processor, the
            // wire format's own order.
            std::memcpy(&f.value, b.data() + i, 8);
            i += 8;
            break;
        case kFixed32: {
            if (end - i < 4)
                return false;
            uint32_t v = 0;
            std::memcpy(&v, b.data() + i, 4);
            f.value = v;
            i += 4;
            break;
        }
        case kBytes: {
            uint64_t length = 0;
            // Compared with the room left instead of adding length to i, since a huge length could
            // overflow the sum.
            if (!readVarint(b, i, length) || length > end - i)
                return false;
            f.dataBegin = i;
            f.dataEnd = i + size_t(length);
            i = f.dataEnd;
            break;
        }
        default:
            return false;
        }
        // begin to end covers the key as well as the content, so withGraph can copy a field whole
        // without understanding it.
        f.end = i;
        fields.push_back(f);
    }
    // Also true for an empty range, a valid message without fields.
    return i == end;
}

// The reverse of readVarint: 300 becomes 0xAC 0x02, and 0 still takes one byte.
void writeVarint(std::string &out, uint64_t v)
{
    while (v >= 0x80) {
        out.push_back(char(uint8_t(v) | 0x80));
        v >>= 7;
    }
    out.push_back(char(v));
}

void writeKey(std::string &out, uint32_t number, int wire)
{
    writeVarint(out, (uint64_t(number) << 3) | uint64_t(wire));
}

// The length comes before the content, so a nested message has to be encoded completely before it
// is written into its parent.
void writeBytes(std::string &out, uint32_t number, const std::string &data)
{
    writeKey(out, number, kBytes);
    writeVarint(out, data.size());
    out += data;
}

void writeFloat(std::string &out, uint32_t number, float v)
{
    writeKey(out, number, kFixed32);
    char raw[4];
    std::memcpy(raw, &v, 4);
    out.append(raw, 4);
}

std::string text(const std::string &b, const Field &f)
{
    return b.substr(f.dataBegin, f.dataEnd - f.dataBegin);
}

// Reinterprets the low 32 bits, where readFields leaves a fixed32 field, instead of converting the
// number: 0x3F800000 gives 1.0.
float floatOf(uint64_t fixed32)
{
    const uint32_t bits = uint32_t(fixed32);
    float v = 0.f;
    std::memcpy(&v, &bits, 4);
    return v;
}

namespace {

// A float tensor of exactly one value (shape [] or [1]).
bool readScalarTensor(const std::string &b, const Field &t, float &value)
{
    std::vector<Field> fields;
    if (!readFields(b, t.dataBegin, t.dataEnd, fields))
        return false;
    // Starts at 1 so that a tensor without dims counts as one value; [1, 1] passes too, while [2]
    // does not.
    uint64_t elements = 1;
    bool isFloat = false;
    std::vector<float> values; // decoded only when it can be one value: weights are millions
    for (const Field &f : fields) {
        if (f.number == tensor::dims && f.wire == kVarint)
            elements *= f.value;
        else if (f.number == tensor::dims && f.wire == kBytes) { // packed dims
            size_t i = f.dataBegin;
            uint64_t d = 0;
            while (i < f.dataEnd && readVarint(b, i, d))
                elements *= d;
        } else if (f.number == tensor::dataType && f.wire == kVarint)
            isFloat = f.value == kTensorFloat;
        else if (f.number == tensor::floatData && f.wire == kFixed32)
            values.push_back(floatOf(f.value));
        else if ((f.number == tensor::rawData || f.number == tensor::floatData) && f.wire == kBytes) {
            // One float takes four bytes. Any other length cannot be a float scalar, so large
            // weights are left here before they are decoded.
            if (f.dataEnd - f.dataBegin != 4)
                return false;
            uint32_t bits = 0;
            std::memcpy(&bits, b.data() + f.dataBegin, 4);
            values.push_back(floatOf(bits));
        }
    }
    // value is written only after this test, so it is unchanged on failure.
    if (!isFloat || elements != 1 || values.size() != 1)
        return false;
    value = values.front();
    return true;
}

// Appends the dimensions in order, whether stored one per field or packed into one block. A
// message that cannot be split adds nothing, which looks the same to the caller as a scalar
// without dims.
void readTensorDims(const std::string &b, const Field &t, std::vector<int64_t> &dims)
{
    std::vector<Field> fields;
    if (!readFields(b, t.dataBegin, t.dataEnd, fields))
        return;
    for (const Field &f : fields) {
        if (f.number == tensor::dims && f.wire == kVarint)
            dims.push_back(int64_t(f.value));
        else if (f.number == tensor::dims && f.wire == kBytes) {
            size_t i = f.dataBegin;
            uint64_t d = 0;
            while (i < f.dataEnd && readVarint(b, i, d))
                dims.push_back(int64_t(d));
        }
    }
}

// Fills n from one node field of the graph. False means that the node or one of its attributes
// could not be split into fields, and n may then be partly filled.
bool readNode(const std::string &b, const Field &field, Node &n)
{
    std::vector<Field> fields;
    if (!readFields(b, field.dataBegin, field.dataEnd, fields))
        return false;
    // The range of the whole field including its key, so the node can be copied or left out as one
    // piece.
    n.begin = field.begin;
    n.end = field.end;
    for (const Field &f : fields) {
        if (f.wire != kBytes)
            continue;
        // Order matters because operators know their inputs by position. In ONNX an empty name
        // marks an omitted optional input and is kept here to hold its place.
        if (f.number == node::input)
            n.inputs.push_back(text(b, f));
        else if (f.number == node::output)
            n.outputs.push_back(text(b, f));
        else if (f.number == node::opType)
            n.opType = text(b, f);
        else if (f.number == node::domain)
            n.domain = text(b, f);
        else if (f.number == node::attribute) {
            std::vector<Field> af;
            if (!readFields(b, f.dataBegin, f.dataEnd, af))
                return false;
            Attribute a;
            for (const Field &x : af) {
                if (x.number == attribute::name && x.wire == kBytes)
                    a.name = text(b, x);
                else if (x.number == attribute::f && x.wire == kFixed32) {
                    // The flag tells a stored 0 from an attribute that has no float.
                    a.hasFloat = true;
                    a.f = floatOf(x.value);
                } else if (x.number == attribute::i && x.wire == kVarint) {
                    a.hasInt = true;
                    a.i = int64_t(x.value);
                } else if (x.number == attribute::ints && x.wire == kVarint) {
                    a.ints.push_back(int64_t(x.value));
                } else if (x.number == attribute::ints && x.wire == kBytes) { // packed
                    size_t i = x.dataBegin;
                    uint64_t v = 0;
                    while (i < x.dataEnd && readVarint(b, i, v))
                        a.ints.push_back(int64_t(v));
                } else if (x.number == attribute::t && x.wire == kBytes) {
                    a.hasScalarTensor = readScalarTensor(b, x, a.tensorValue);
                    // Read even when the tensor is not a scalar, so the shape of convolution
                    // weights is known without decoding them.
                    readTensorDims(b, x, a.tensorDims);
                } else if (x.number == attribute::g || x.number == attribute::graphs) {
                    // Only noted: the nodes of the nested graph are not parsed, although in ONNX
                    // they may read values of the outer graph by name.
                    a.hasGraph = true;
                }
            }
            n.attributes.push_back(a);
        }
    }
    return true;
}

} // namespace

// Splits the model, finds its graph field and sorts the graph's content into m. The lists are
// appended to, so m should start out empty; after a false return it may be partly filled.
bool parseModel(const std::string &b, ParsedModel &m)
{
    if (!readFields(b, 0, b.size(), m.modelFields))
        return false;
    bool found = false;
    for (size_t i = 0; i < m.modelFields.size(); ++i) {
        if (m.modelFields[i].number == model::graph && m.modelFields[i].wire == kBytes) {
            m.graphIndex = i;
            found = true;
        }
    }
    if (!found)
        return false;
    const Field &graphField = m.modelFields[m.graphIndex];
    if (!readFields(b, graphField.dataBegin, graphField.dataEnd, m.graphFields))
        return false;
    for (const Field &f : m.graphFields) {
        if (f.number == graph::node && f.wire == kBytes) {
            Node n;
            if (!readNode(b, f, n))
                return false;
            m.nodes.push_back(std::move(n));
        } else if ((f.number == graph::output || f.number == graph::valueInfo) && f.wire == kBytes) {
            // Graph outputs and described inner values share one message type. Only the name is
            // kept, in outputs or in described.
            std::vector<Field> vf;
            if (!readFields(b, f.dataBegin, f.dataEnd, vf))
                return false;
            for (const Field &x : vf)
                if (x.number == valueInfo::name && x.wire == kBytes)
                    (f.number == graph::output ? m.outputs : m.described).insert(text(b, x));
        } else if (f.number == graph::input && f.wire == kBytes) {
            m.inputs.push_back(valueInfoName(b, f));
        } else if (f.number == graph::initializer && f.wire == kBytes) {
            std::vector<int64_t> dims;
            readTensorDims(b, f, dims);
            // Only the shape is stored; the weights themselves stay in b. A repeated name keeps
            // the last shape.
            m.initializers[initializerName(b, f)] = std::move(dims);
        }
    }
    return true;
}

namespace {

// The text of the message's first field `number`; empty when it has none.
std::string textField(const std::string &b, const Field &message, uint32_t number)
{
    std::vector<Field> fields;
    // Fields of other wire types get no data range from readFields, so the type is tested before
    // the range is used.
    if (message.wire == kBytes && readFields(b, message.dataBegin, message.dataEnd, fields))
        for (const Field &x : fields)
            if (x.number == number && x.wire == kBytes)
                return text(b, x);
    return std::string();
}

} // namespace

std::string valueInfoName(const std::string &b, const Field &f)
{
    return textField(b, f, valueInfo::name);
}

std::string initializerName(const std::string &b, const Field &f)
{
    return textField(b, f, tensor::name);
}

const Attribute *findAttribute(const Node &n, const char *name)
{
    // The pointer returned leads into the node's own list and holds only while the node and its
    // attributes stay unchanged.
    for (const Attribute &a : n.attributes)
        if (a.name == name)
            return &a;
    return nullptr;
}

// Builds the message from the inside out: tensor type, then type, then the named entry. shape is a
// shape message that is already encoded.
std::string floatValueInfo(const std::string &name, const std::string &shape)
{
    std::string tensorType;
    writeKey(tensorType, 1, kVarint); // elem_type
    writeVarint(tensorType, kTensorFloat);
    // Leaving the field out states no shape at all, whereas an encoded shape without dimensions
    // would declare a scalar.
    if (!shape.empty())
        writeBytes(tensorType, 2, shape);
    std::string type;
    writeBytes(type, 1, tensorType); // tensor_type
    std::string info;
    writeBytes(info, valueInfo::name, name);
    writeBytes(info, valueInfo::type, type);
    return info;
}

std::string withGraph(const std::string &b, const ParsedModel &m, const std::string &graphBytes)
{
    std::string out;
    // Only the graph's content changes size; the 16 spare bytes leave room for a longer length
    // prefix, so the string need not grow while several megabytes are appended.
    out.reserve(b.size() - (m.modelFields[m.graphIndex].dataEnd - m.modelFields[m.graphIndex].dataBegin) +
                graphBytes.size() + 16);
    for (const Field &f : m.modelFields) {
        if (f.number == model::graph && f.wire == kBytes)
            writeBytes(out, model::graph, graphBytes);
        else
            out.append(b, f.begin, f.end - f.begin);
    }
    return out;
}

Graph::Graph(std::vector<Node> nodes, std::set<std::string> graphOutputs)
    : m_nodes(std::move(nodes)), m_graphOutputs(std::move(graphOutputs))
{
    // The maps store positions in m_nodes, in the order the nodes were passed in.
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const Node &n = m_nodes[i];
        for (const std::string &o : n.outputs)
            m_producer[o] = i;
        // One entry per use, not per node: a Mul that reads x twice is listed twice under x, and
        // usedExactly counts on that. Omitted inputs have no name to index.
        for (const std::string &in : n.inputs)
            if (!in.empty())
                m_readers[in].push_back(i);
        // Covers Constant nodes only; a value held as an initializer is not known to constant or
        // convolutionChannels. A tensor of several values gets its dimensions recorded but no
        // scalar.
        if (n.opType == "Constant" && n.domain.empty() && n.outputs.size() == 1) {
            const Attribute *value = findAttribute(n, "value");
            if (value && value->hasScalarTensor)
                m_constants[n.outputs.front()] = value->tensorValue;
            if (value)
                m_constantDims[n.outputs.front()] = value->tensorDims;
        }
    }
}

size_t Graph::producerIndex(const std::string &name) const
{
    const auto it = m_producer.find(name);
    // npos stands for a name that none of the nodes writes, such as a graph input or an
    // initializer.
    return it == m_producer.end() ? npos : it->second;
}

const std::vector<size_t> &Graph::readers(const std::string &name) const
{
    // A shared empty list, so that a reference can be returned for a name nobody reads.
    static const std::vector<size_t> none;
    const auto it = m_readers.find(name);
    return it == m_readers.end() ? none : it->second;
}

const Node *Graph::producer(const std::string &name, const char *opType, size_t *index) const
{
    const auto it = m_producer.find(name);
    if (it == m_producer.end())
        return nullptr;
    const Node &n = m_nodes[it->second];
    // An operator of the same name in another domain may behave differently, so only the default,
    // empty domain matches. index is left alone on failure.
    if (n.opType != opType || !n.domain.empty())
        return nullptr;
    if (index)
        *index = it->second;
    return &n;
}

bool Graph::constant(const std::string &name, float &value) const
{
    const auto it = m_constants.find(name);
    if (it == m_constants.end())
        return false;
    value = it->second;
    return true;
}

// A convolution's second input is its weights, whose first dimension is the number of output
// channels: [64, 3, 3, 3] gives 64. The result is 0 when output does not come from a Conv or its
// weights are not a Constant with four dimensions.
int64_t Graph::convolutionChannels(const std::string &output) const
{
    const Node *conv = producer(output, "Conv");
    if (!conv || conv->inputs.size() < 2)
        return 0;
    const auto it = m_constantDims.find(conv->inputs[1]);
    return it != m_constantDims.end() && it->second.size() == 4 ? it->second.front() : 0;
}

// A graph output is also read from outside, so it never qualifies, whatever its count. If Mul(x,
// x) is the only reader of x, a count of 2 matches and 1 does not.
bool Graph::usedExactly(const std::string &name, int count) const
{
    return count > 0 && readers(name).size() == size_t(count) && !isGraphOutput(name);
}

// Splits a node with two inputs into its constant and the other operand. The second input is tried
// first, so it gives the value when both are constant. constantSecond is for operators where order
// matters: x / 2 passes, 2 / x does not.
bool Graph::scalarOperand(const Node &n, std::string &other, float &value, bool constantSecond) const
{
    if (n.inputs.size() != 2 || n.outputs.size() != 1)
        return false;
    if (constant(n.inputs[1], value)) {
        other = n.inputs[0];
        return true;
    }
    if (!constantSecond && constant(n.inputs[0], value)) {
        other = n.inputs[1];
        return true;
    }
    return false;
}

} // namespace onnxwire
