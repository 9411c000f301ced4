#pragma once

// Reading and writing the parts of a serialised ONNX model that our model rewrites need
// (the fused elementwise chains, the blocked-layout round trips, the recogniser's stages),
// straight on the protocol buffer bytes: a model is several megabytes of weights that are
// only ever copied, never decoded.

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace onnxwire {

// ---- protocol buffer wire format ------------------------------------------------------

enum WireType { kVarint = 0, kFixed64 = 1, kBytes = 2, kFixed32 = 5 };

struct Field
{
    uint32_t number = 0;
    int wire = 0;
    uint64_t value = 0;   // varint or fixed value
    size_t begin = 0;     // the whole field (key included) in the buffer
    size_t end = 0;
    size_t dataBegin = 0; // payload of a length-delimited field
    size_t dataEnd = 0;
};

bool readVarint(const std::string &b, size_t &i, uint64_t &out);
// Splits [begin, end) of b into fields; false on anything malformed.
bool readFields(const std::string &b, size_t begin, size_t end, std::vector<Field> &fields);
void writeVarint(std::string &out, uint64_t v);
void writeKey(std::string &out, uint32_t number, int wire);
void writeBytes(std::string &out, uint32_t number, const std::string &data);
void writeFloat(std::string &out, uint32_t number, float v);
// The payload of a length-delimited field.
std::string text(const std::string &b, const Field &f);
float floatOf(uint64_t fixed32);

// ---- the parts of an ONNX model that the rewrites read ----------------------------------

// Field numbers of onnx.proto.
namespace model { constexpr uint32_t graph = 7, opsetImport = 8; }
namespace opset { constexpr uint32_t domain = 1, version = 2; }
namespace graph {
constexpr uint32_t node = 1, name = 2, initializer = 5, docString = 10, input = 11, output = 12, valueInfo = 13;
}
namespace node { constexpr uint32_t input = 1, output = 2, name = 3, opType = 4, attribute = 5, domain = 7; }
namespace attribute { constexpr uint32_t name = 1, f = 2, i = 3, t = 5, g = 6, ints = 8, graphs = 11, type = 20; }
namespace tensor { constexpr uint32_t dims = 1, dataType = 2, floatData = 4, name = 8, rawData = 9; }
namespace valueInfo { constexpr uint32_t name = 1, type = 2; }
constexpr int kAttributeFloat = 1;
constexpr uint64_t kTensorFloat = 1;

struct Attribute
{
    std::string name;
    bool hasFloat = false;
    float f = 0.f;
    bool hasInt = false;
    int64_t i = 0;
    std::vector<int64_t> ints;
    bool hasGraph = false; // a subgraph (If, Loop, Scan): values it reads are not node inputs
    bool hasScalarTensor = false;
    float tensorValue = 0.f;
    std::vector<int64_t> tensorDims;
};

struct Node
{
    size_t begin = 0, end = 0; // its field in the graph
    std::vector<std::string> inputs, outputs;
    std::string opType, domain;
    std::vector<Attribute> attributes;
};

// A model's top-level fields and its graph's: the nodes, the names of the graph's inputs
// and outputs, of the values it states a shape for (value_info) and its initialisers' shapes.
struct ParsedModel
{
    std::vector<Field> modelFields;
    size_t graphIndex = 0; // of the graph in modelFields
    std::vector<Field> graphFields;
    std::vector<Node> nodes;
    std::vector<std::string> inputs;
    std::set<std::string> outputs;
    std::set<std::string> described;
    std::map<std::string, std::vector<int64_t>> initializers;
};

// False on anything malformed or a model without a graph.
bool parseModel(const std::string &b, ParsedModel &m);

// The name of a graph's input, output or value_info field; empty when it has none.
std::string valueInfoName(const std::string &b, const Field &f);

// The name of a graph's initializer field; empty when it has none.
std::string initializerName(const std::string &b, const Field &f);

const Attribute *findAttribute(const Node &n, const char *name);

// A graph's statement of a float tensor value (ValueInfoProto) named name; shape: the bytes of
// its TensorShapeProto, or empty for a shape left unknown.
std::string floatValueInfo(const std::string &name, const std::string &shape);

// The model again with another graph: every other top-level field copied as it is.
std::string withGraph(const std::string &b, const ParsedModel &m, const std::string &graphBytes);

// The nodes of a graph with who produces and who reads each value, and its constants.
class Graph
{
public:
    Graph(std::vector<Node> nodes, std::set<std::string> graphOutputs);

    const std::vector<Node> &nodes() const { return m_nodes; }

    // The index of the node that produces name; npos for a graph input or an initialiser.
    static constexpr size_t npos = size_t(-1);
    size_t producerIndex(const std::string &name) const;

    // The nodes that read name, once per input that names it.
    const std::vector<size_t> &readers(const std::string &name) const;

    bool isGraphOutput(const std::string &name) const { return m_graphOutputs.count(name) > 0; }

    // The node that produces name, when it is an operator of the default domain.
    const Node *producer(const std::string &name, const char *opType, size_t *index = nullptr) const;

    bool constant(const std::string &name, float &value) const;

    // Channels of a convolution's output, from its constant weights; 0 when unknown.
    int64_t convolutionChannels(const std::string &output) const;

    // name is read by exactly `count` node inputs and is no graph output.
    bool usedExactly(const std::string &name, int count) const;

    // A binary operator with one scalar constant input: the other input and the constant.
    // constantSecond demands the constant as the second operand (for Div).
    bool scalarOperand(const Node &n, std::string &other, float &value, bool constantSecond) const;

private:
    std::vector<Node> m_nodes;
    std::set<std::string> m_graphOutputs;
    std::map<std::string, size_t> m_producer;
    std::map<std::string, std::vector<size_t>> m_readers;
    std::map<std::string, float> m_constants;
    std::map<std::string, std::vector<int64_t>> m_constantDims;
};

} // namespace onnxwire
