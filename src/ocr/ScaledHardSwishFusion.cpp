/*
 * Rewrites serialized ONNX models so that an eight-node scaled hard-swish chain becomes one custom
 * operator, and holds the arithmetic of that operator. fuseScaledHardSwish() matches each chain
 * backwards from its final Add and splices a fused node into the graph. dropLayoutRoundTrips()
 * looks for those fused nodes between blocked-layout reorders, so it has work only on a model that
 * already holds both. The two passes treat the model as byte ranges of the input string: fields
 * they don't change are copied verbatim, and a model with nothing to change returns early without
 * a rewritten model.
 */
#include "ocr/ScaledHardSwishFusion.h"

#include "ocr/OnnxWire.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <vector>

namespace ocrfusion {

using namespace onnxwire;

// The compiler builds this function once per listed target and the version fitting the CPU is
// picked at load time. The values of params follow the order of kParamNames. Each element depends
// on its own input alone, so the layout of the tensor doesn't matter, which dropLayoutRoundTrips()
// relies on.
__attribute__((target_clones("avx512f", "avx2", "default")))
void scaledHardSwish(const float *in, float *out, size_t n, const float params[8])
{
    // The operators' own order, one rounding per operator; this file is built without
    // floating-point contraction, so no two of them merge into one fused multiply-add.
    const float s1 = params[0], b1 = params[1], add = params[2], lo = params[3];
    const float hi = params[4], div = params[5], s2 = params[6], b2 = params[7];
    for (size_t i = 0; i < n; ++i) {
        const float t = s1 * in[i] + b1;
        const float c = std::min(std::max(t + add, lo), hi);
        // The product is formed before the division, as the separate Mul and Div did; t * (c /
        // div) could round differently. With s1 = s2 = 1, b1 = b2 = 0, add 3, bounds 0 and 6, and
        // div 6, an input of 1 gives t = 1, c = 4 and a result of 4/6, about 0.667.
        out[i] = s2 * (t * c / div) + b2;
    }
}

namespace {

// Clip bounds from attributes (before opset 11) or constant inputs (opset 11 on).
bool clipBounds(const Graph &g, const Node &clip, float &lo, float &hi)
{
    // A bound that isn't given keeps the end of the float range, so a one-sided Clip can match
    // too.
    lo = std::numeric_limits<float>::lowest();
    hi = std::numeric_limits<float>::max();
    if (clip.inputs.size() == 1) {
        const Attribute *mn = findAttribute(clip, "min");
        const Attribute *mx = findAttribute(clip, "max");
        if ((mn && !mn->hasFloat) || (mx && !mx->hasFloat))
            return false;
        if (mn)
            lo = mn->f;
        if (mx)
            hi = mx->f;
        return true;
    }
    // inputs[1] is read below, so the caller must have ruled out a Clip without inputs. One that
    // mixes bound inputs with attributes is refused.
    if (clip.inputs.size() > 3 || !clip.attributes.empty())
        return false;
    // An empty name is how ONNX marks an omitted optional input. A bound that isn't a known
    // constant can't become a parameter, so the match fails.
    if (!clip.inputs[1].empty() && !g.constant(clip.inputs[1], lo))
        return false;
    if (clip.inputs.size() == 3 && !clip.inputs[2].empty() && !g.constant(clip.inputs[2], hi))
        return false;
    return true;
}

// One matched chain: nodes are in data-flow order, input is the tensor the first Mul reads, output
// the one the final Add writes, and params are in the order scaledHardSwish() reads them.
struct Chain
{
    std::vector<size_t> nodes; // the eight nodes, last = the final Add
    std::string input, output;
    float params[8];
};

// The chain ending in the Add at index last, if the nodes before it form one.
bool matchChain(const Graph &g, size_t last, Chain &chain)
{
    // The walk goes upstream from the last node. In data-flow order the tensors are: x * s1 = w, w
    // + b1 = t, t + add = u, clip(u) = c, t * c = m, m / div = d, d * s2 = v, and v + b2 is the
    // output.
    const Node &addB2 = g.nodes()[last];
    if (addB2.opType != "Add" || !addB2.domain.empty())
        return false;
    float s1, b1, add, lo, hi, div, s2, b2;
    std::string v, d, m, c, t, u, w, x;
    size_t iMulS2 = 0, iDiv = 0, iMul = 0, iClip = 0, iAdd3 = 0, iAddB1 = 0, iMulS1 = 0;
    // Each inner tensor disappears with its node, so it may have no reader outside the chain;
    // otherwise that reader would be left without an input.
    if (!g.scalarOperand(addB2, v, b2, false) || !g.usedExactly(v, 1))
        return false;
    const Node *mulS2 = g.producer(v, "Mul", &iMulS2);
    if (!mulS2 || !g.scalarOperand(*mulS2, d, s2, false) || !g.usedExactly(d, 1))
        return false;
    // Division is the one step whose operands can't trade places, and its scalarOperand() call is
    // the one that passes true.
    const Node *divide = g.producer(d, "Div", &iDiv);
    if (!divide || !g.scalarOperand(*divide, m, div, true) || !g.usedExactly(m, 1))
        return false;
    const Node *mul = g.producer(m, "Mul", &iMul);
    if (!mul || mul->inputs.size() != 2)
        return false;
    // Mul(t, clip(t + add)): either operand order.
    for (int k = 0; k < 2 && c.empty(); ++k) {
        const Node *clip = g.producer(mul->inputs[size_t(k)], "Clip", &iClip);
        if (clip && clip->outputs.size() == 1) {
            c = mul->inputs[size_t(k)];
            t = mul->inputs[size_t(1 - k)];
        }
    }
    if (c.empty() || !g.usedExactly(c, 1))
        return false;
    const Node &clip = g.nodes()[iClip];
    // Written as a negation, the test also refuses a NaN bound, for which lo <= hi is false.
    if (clip.inputs.empty() || !clipBounds(g, clip, lo, hi) || !(lo <= hi))
        return false;
    u = clip.inputs[0];
    if (!g.usedExactly(u, 1))
        return false;
    const Node *add3 = g.producer(u, "Add", &iAdd3);
    std::string tFromAdd;
    // The tensor that was shifted and clipped must be the very one multiplied with the result, and
    // its two uses must be exactly that Add and that Mul.
    if (!add3 || !g.scalarOperand(*add3, tFromAdd, add, false) || tFromAdd != t || !g.usedExactly(t, 2))
        return false;
    const Node *addB1 = g.producer(t, "Add", &iAddB1);
    if (!addB1 || !g.scalarOperand(*addB1, w, b1, false) || !g.usedExactly(w, 1))
        return false;
    const Node *mulS1 = g.producer(w, "Mul", &iMulS1);
    // The use count of x is not checked: it is the chain's input and stays in the graph, so others
    // may read it.
    if (!mulS1 || !g.scalarOperand(*mulS1, x, s1, false))
        return false;
    chain.nodes = {iMulS1, iAddB1, iAdd3, iClip, iMul, iDiv, iMulS2, last};
    chain.input = x;
    chain.output = addB2.outputs.front();
    const float p[8] = {s1, b1, add, lo, hi, div, s2, b2};
    std::copy(p, p + 8, chain.params);
    return true;
}

// The index ties three places together: these names, the array p in matchChain() and the params of
// scaledHardSwish(). Reordering one alone would attach values to the wrong attribute.
const char *const kParamNames[8] = {"s1", "b1", "add", "lo", "hi", "div", "s2", "b2"};

std::string fusedNode(const Chain &chain)
{
    // Builds the content of a node message without its own key and length, which the caller adds.
    // The node's name comes from its output, which is unique within a graph.
    std::string n;
    writeBytes(n, node::input, chain.input);
    writeBytes(n, node::output, chain.output);
    writeBytes(n, node::name, chain.output + "/" + kOperator);
    writeBytes(n, node::opType, kOperator);
    for (int i = 0; i < 8; ++i) {
        // Each attribute is a nested message whose length precedes its bytes, so it is assembled
        // in a string of its own first.
        std::string a;
        writeBytes(a, attribute::name, kParamNames[i]);
        writeFloat(a, attribute::f, chain.params[i]);
        writeKey(a, attribute::type, kVarint);
        writeVarint(a, kAttributeFloat);
        writeBytes(n, node::attribute, a);
    }
    writeBytes(n, node::domain, kDomain);
    return n;
}

} // namespace

FusionResult fuseScaledHardSwish(const std::string &b)
{
    FusionResult result;
    ParsedModel m;
    if (!parseModel(b, m))
        return result;
    // The import appended at the end of this function is the mark looked for here, so running the
    // pass on its own result changes nothing.
    for (const Field &f : m.modelFields) {
        if (f.number == model::opsetImport && f.wire == kBytes) {
            std::vector<Field> of;
            if (readFields(b, f.dataBegin, f.dataEnd, of))
                for (const Field &x : of)
                    if (x.number == opset::domain && x.wire == kBytes && text(b, x) == kDomain)
                        return result; // already rewritten
        }
    }
    const std::vector<Field> &modelFields = m.modelFields;
    const std::vector<Field> &graphFields = m.graphFields;
    const std::set<std::string> &described = m.described; // names the graph already has a value_info for
    // The nodes and outputs move into the graph, so m.nodes and m.outputs must not be read after
    // this; the references above stay valid.
    const Graph g(std::move(m.nodes), std::move(m.outputs));

    std::vector<int> role(g.nodes().size(), 0); // 0 kept, 1 removed, 2 replaced by a fused node
    std::map<size_t, Chain> fusedAt;
    for (size_t i = 0; i < g.nodes().size(); ++i) {
        Chain chain;
        if (!matchChain(g, i, chain))
            continue;
        // A node can belong to one chain only, and the first match takes it. Chains that merely
        // follow one another share a tensor, not a node, so both are fused.
        bool free = true;
        for (size_t k : chain.nodes)
            free = free && role[k] == 0;
        if (!free)
            continue;
        for (size_t k : chain.nodes)
            role[k] = 1;
        // This must follow the loop, which marks the final Add as removed too. The fused node
        // takes that last place, after the producer of its input and before the readers of its
        // output, so the graph stays in topological order.
        role[i] = 2;
        fusedAt[i] = chain;
    }
    if (fusedAt.empty())
        return result;

    // The graph again, field by field, with the chains replaced: pieces of the input and
    // new fields, copied once into the result (a model is several megabytes).
    struct Piece
    {
        size_t begin = 0, length = 0; // of the input, when own is empty
        std::string own;
    };
    std::vector<Piece> pieces;
    // The graph's length is written before its bytes, so the size of each piece is summed up as it
    // is queued.
    size_t graphLength = 0;
    const auto keep = [&](const Field &f) {
        pieces.push_back({f.begin, f.end - f.begin, std::string()});
        graphLength += f.end - f.begin;
    };
    const auto add = [&](uint32_t field, const std::string &data) {
        Piece piece;
        writeBytes(piece.own, field, data);
        graphLength += piece.own.size();
        pieces.push_back(std::move(piece));
    };
    size_t nodeIndex = 0;
    for (const Field &f : graphFields) {
        if (f.number == graph::node && f.wire == kBytes) {
            // The index advances for removed nodes too; otherwise role would be read for the wrong
            // node from the first chain on.
            const size_t i = nodeIndex++;
            if (role[i] == 1)
                continue;
            if (role[i] == 2) {
                add(graph::node, fusedNode(fusedAt[i]));
                continue;
            }
        }
        keep(f);
    }

    // The runtime infers no shapes through our operator; its layout choices downstream (the
    // blocked layouts of the convolutions and pools) depend on the channel count, so each
    // fused output after a convolution states it: [n, channels, h, w].
    for (const auto &entry : fusedAt) {
        const Chain &chain = entry.second;
        // Nothing is stated where no channel count is found, or where the graph already describes
        // the output and a second entry would repeat it.
        const int64_t channels = g.convolutionChannels(chain.input);
        if (channels <= 0 || described.count(chain.output))
            continue;
        std::string shape;
        // For an output "y" with 32 channels the shape is [y_n, 32, y_h, y_w]. Carrying the
        // output's name keeps the symbols of different outputs apart, since equal symbols would
        // claim equal sizes. The null entry is not read, as d == 1 takes the other branch.
        const char *const symbols[4] = {"_n", nullptr, "_h", "_w"};
        for (int d = 0; d < 4; ++d) {
            std::string dim;
            // In an ONNX dimension, field 1 holds a fixed size and field 2 a symbolic name.
            if (d == 1) {
                writeKey(dim, 1, kVarint);
                writeVarint(dim, uint64_t(channels));
            } else {
                writeBytes(dim, 2, chain.output + symbols[d]);
            }
            writeBytes(shape, 1, dim);
        }
        // These entries end up after all of the graph's own fields, which protobuf allows for
        // repeated fields.
        add(graph::valueInfo, floatValueInfo(chain.output, shape));
    }

    std::string out;
    out.reserve(b.size() + 4096);
    for (const Field &f : modelFields) {
        if (f.number == model::graph && f.wire == kBytes) {
            writeKey(out, model::graph, kBytes);
            writeVarint(out, graphLength);
            for (const Piece &piece : pieces) {
                if (piece.own.empty())
                    out.append(b, piece.begin, piece.length);
                else
                    out += piece.own;
            }
        } else {
            out.append(b, f.begin, f.end - f.begin);
        }
    }
    // ONNX requires a model to import every operator domain its nodes use. As a repeated field the
    // entry may stand at the end, apart from the other imports.
    std::string opsetEntry;
    writeBytes(opsetEntry, opset::domain, kDomain);
    writeKey(opsetEntry, opset::version, kVarint);
    writeVarint(opsetEntry, 1);
    writeBytes(out, model::opsetImport, opsetEntry);

    result.model = std::move(out);
    result.fusedChains = int(fusedAt.size());
    return result;
}

namespace {

// The domain of ONNX Runtime's operators for its blocked convolution layout.
constexpr const char *kBlockedDomain = "com.microsoft.nchwc";

bool isBlockedReorder(const Node &n, const char *opType)
{
    if (n.opType != opType || n.domain != kBlockedDomain || n.inputs.empty() || n.outputs.size() != 1)
        return false;
    // Only the plain channel-first form; a channels-last conversion also moves the values.
    const Attribute *channelsLast = findAttribute(n, "channels_last");
    // A missing attribute counts as 0, the channel-first form.
    return !channelsLast || (channelsLast->hasInt && channelsLast->i == 0);
}

// The node's field again with its inputs renamed; every other field is copied as it is.
std::string renamedNode(const std::string &b, const Node &n, const std::map<std::string, std::string> &renames)
{
    std::vector<Field> fields;
    // The node's range starts at its own key, so key and length are read past to reach the fields
    // inside. The result holds the content alone, and the caller's writeBytes() adds a new key and
    // length.
    size_t i = n.begin;
    uint64_t key = 0, length = 0;
    readVarint(b, i, key);
    readVarint(b, i, length);
    readFields(b, i, n.end, fields);
    std::string out;
    for (const Field &f : fields) {
        if (f.number == node::input && f.wire == kBytes) {
            const std::string name = text(b, f);
            const auto it = renames.find(name);
            writeBytes(out, node::input, it == renames.end() ? name : it->second);
        } else {
            out.append(b, f.begin, f.end - f.begin);
        }
    }
    return out;
}

} // namespace

// Removes conversions to the plain layout and back around a fused operator. The operator works
// element by element with scalar parameters, so it can read the blocked tensor directly.
RoundTripResult dropLayoutRoundTrips(const std::string &b)
{
    RoundTripResult result;
    ParsedModel m;
    if (!parseModel(b, m))
        return result;
    const Graph g(std::move(m.nodes), std::move(m.outputs));
    const std::vector<Node> &nodes = g.nodes();

    // blocked -> ReorderOutput -> ScaledHardSwish -> ReorderInput(s) -> blocked readers
    // becomes blocked -> ScaledHardSwish -> blocked readers.
    std::vector<bool> dropped(nodes.size(), false);
    std::map<size_t, std::string> newInput;       // fused node -> the blocked tensor it now reads
    std::map<std::string, std::string> renames;   // a dropped ReorderInput's output -> the fused output
    std::set<std::string> changedValues;          // values whose stated shape no longer holds
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node &op = nodes[i];
        if (op.opType != kOperator || op.domain != kDomain || op.inputs.size() != 1 || op.outputs.size() != 1)
            continue;
        // There is no producer when the input comes from outside the nodes, such as a graph input.
        const size_t from = g.producerIndex(op.inputs[0]);
        if (from == Graph::npos || dropped[from])
            continue;
        const Node &toPlain = nodes[from];
        // Another reader of the plain tensor would still need the ReorderOutput, so the operator
        // must be its only one.
        if (!isBlockedReorder(toPlain, "ReorderOutput") || !g.usedExactly(op.inputs[0], 1))
            continue;
        const std::vector<size_t> &next = g.readers(op.outputs[0]);
        // From here on the output would hold blocked data, so each reader has to be a
        // ReorderInput. One plain reader, or the output being a result of the graph, rules the
        // change out.
        bool allBack = !next.empty() && !g.isGraphOutput(op.outputs[0]);
        for (size_t k : next)
            allBack = allBack && isBlockedReorder(nodes[k], "ReorderInput") && nodes[k].inputs.size() == 1 &&
                      !g.isGraphOutput(nodes[k].outputs[0]) && !dropped[k];
        if (!allBack)
            continue;
        dropped[from] = true;
        newInput[i] = toPlain.inputs[0];
        changedValues.insert(op.inputs[0]);
        changedValues.insert(op.outputs[0]);
        // Several ReorderInputs may read the same output; all of them collapse into the one fused
        // tensor.
        for (size_t k : next) {
            dropped[k] = true;
            renames[nodes[k].outputs[0]] = op.outputs[0];
            changedValues.insert(nodes[k].outputs[0]);
        }
        ++result.dropped;
    }
    if (result.dropped == 0)
        return result;

    std::string graphBytes;
    graphBytes.reserve(m.modelFields[m.graphIndex].dataEnd - m.modelFields[m.graphIndex].dataBegin);
    size_t nodeIndex = 0;
    for (const Field &f : m.graphFields) {
        if (f.number == graph::node && f.wire == kBytes) {
            // As in the fusion pass, dropped nodes are counted too, to keep the index in step with
            // nodes.
            const size_t i = nodeIndex++;
            if (dropped[i])
                continue;
            std::map<std::string, std::string> nodeRenames;
            for (const std::string &in : nodes[i].inputs) {
                const auto r = renames.find(in);
                if (r != renames.end())
                    nodeRenames[in] = r->second;
            }
            // The fused node itself needs the opposite change: its first input was the dropped
            // ReorderOutput's result and becomes the tensor that node read.
            const auto n = newInput.find(i);
            if (n != newInput.end())
                nodeRenames[nodes[i].inputs[0]] = n->second;
            if (!nodeRenames.empty()) {
                writeBytes(graphBytes, graph::node, renamedNode(b, nodes[i], nodeRenames));
                continue;
            }
        } else if (f.number == graph::valueInfo && f.wire == kBytes) {
            // A stated shape of a value that is gone or now blocked would contradict the graph.
            std::vector<Field> vf;
            bool stale = false;
            if (readFields(b, f.dataBegin, f.dataEnd, vf))
                for (const Field &x : vf)
                    if (x.number == valueInfo::name && x.wire == kBytes)
                        stale = changedValues.count(text(b, x)) > 0;
            if (stale)
                continue;
        }
        graphBytes.append(b, f.begin, f.end - f.begin);
    }

    result.model = withGraph(b, m, graphBytes);
    return result;
}

} // namespace ocrfusion
