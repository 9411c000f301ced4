#include "ocr/ModelStages.h"

#include "ocr/OnnxWire.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace modelstages {

using namespace onnxwire;

namespace {

// The model's metadata entry that holds a first part's share of the work, in thousandths
// (a number without a decimal separator reads the same in every locale).
constexpr uint32_t kMetadataField = 14; // ModelProto.metadata_props
const std::string kShareKey = "skarbo.first_stage_share_permille";

double elements(const std::vector<int64_t> &dims)
{
    double n = 1.0;
    for (int64_t d : dims)
        n *= double(std::max<int64_t>(d, 1));
    return n;
}

double strideProduct(const Node &n)
{
    const Attribute *strides = findAttribute(n, "strides");
    double s = 1.0;
    if (strides)
        for (int64_t v : strides->ints)
            s *= double(std::max<int64_t>(v, 1));
    return s;
}

// Each node's estimated work. The positions a value spans are counted relative to the
// graph's input (1): a strided convolution or pool divides them, a transposed convolution
// multiplies them, a global pool leaves a single position (0 here), and every other operator
// keeps those of its largest input (a reshape of a feature map into a sequence keeps them).
std::vector<double> estimatedWork(const ParsedModel &m, const std::vector<Node> &nodes)
{
    std::map<std::string, double> positions;
    for (const std::string &in : m.inputs)
        if (!m.initializers.count(in))
            positions[in] = 1.0;
    std::vector<double> work(nodes.size(), 0.0);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node &n = nodes[i];
        double in = 0.0;
        for (const std::string &name : n.inputs) {
            const auto it = positions.find(name);
            if (it != positions.end())
                in = std::max(in, it->second);
        }
        const std::string &op = n.opType;
        const auto weights = n.inputs.size() >= 2 ? m.initializers.find(n.inputs[1]) : m.initializers.end();
        const bool hasWeights = weights != m.initializers.end();
        double out = in;
        if (op == "Conv" || op == "FusedConv") {
            out = in / strideProduct(n);
            if (hasWeights)
                work[i] = elements(weights->second) * out;
        } else if (op == "ConvTranspose") {
            out = in * strideProduct(n);
            if (hasWeights)
                work[i] = elements(weights->second) * in;
        } else if (op == "AveragePool" || op == "MaxPool") {
            out = in / strideProduct(n);
        } else if (op == "GlobalAveragePool" || op == "GlobalMaxPool") {
            out = 0.0;
        } else if ((op == "MatMul" || op == "FusedMatMul" || op == "Gemm") && hasWeights) {
            work[i] = elements(weights->second) * in;
        }
        for (const std::string &o : n.outputs)
            positions[o] = out;
    }
    return work;
}

// The value info of name for the graph's input or output list: the graph's own statement of
// it when it has one, otherwise a float tensor of unknown shape.
std::string cutValueInfo(const std::string &b, const ParsedModel &m, const std::string &name)
{
    for (const Field &f : m.graphFields)
        if (f.number == graph::valueInfo && valueInfoName(b, f) == name)
            return text(b, f);
    return floatValueInfo(name, std::string());
}

} // namespace

Split splitInTwo(const std::string &b)
{
    Split split;
    ParsedModel m;
    if (!parseModel(b, m) || m.nodes.size() < 2)
        return split;
    const std::vector<Node> &nodes = m.nodes;
    const size_t n = nodes.size();

    // Every value a node reads must be there before it runs, and no node may read values
    // through a subgraph.
    std::set<std::string> known(m.inputs.begin(), m.inputs.end());
    for (const auto &init : m.initializers)
        known.insert(init.first);
    for (const Node &node : nodes) {
        for (const std::string &in : node.inputs)
            if (!in.empty() && !known.count(in))
                return split;
        for (const Attribute &a : node.attributes)
            if (a.hasGraph)
                return split;
        known.insert(node.outputs.begin(), node.outputs.end());
    }

    // The values made by nodes that are alive at each cut (cut p lies after node p): made
    // before it, read after it. A cut must also come after the last read of a graph input.
    std::map<std::string, size_t> lastReader;
    for (size_t i = 0; i < n; ++i)
        for (const std::string &in : nodes[i].inputs)
            if (!in.empty() && !m.initializers.count(in))
                lastReader[in] = i;
    std::vector<int> change(n + 1, 0);
    const auto alive = [&](size_t from, size_t to) { // alive on the cuts from .. to-1
        if (from < to) {
            ++change[from];
            --change[to];
        }
    };
    size_t inputsRead = 0; // the last node that reads a graph input: no cut before it
    for (const std::string &in : m.inputs) {
        const auto it = lastReader.find(in);
        if (it != lastReader.end())
            inputsRead = std::max(inputsRead, it->second);
    }
    for (size_t i = 0; i < n; ++i) {
        for (const std::string &o : nodes[i].outputs) {
            if (o.empty())
                continue;
            if (m.outputs.count(o)) {
                alive(i, n - 1);
                continue;
            }
            const auto it = lastReader.find(o);
            if (it != lastReader.end())
                alive(i, it->second);
        }
    }

    const std::vector<double> work = estimatedWork(m, nodes);
    double total = 0.0;
    for (double w : work)
        total += w;
    if (!(total > 0.0))
        return split;
    size_t best = n;
    double bestShare = 0.0;
    int live = 0;
    double before = 0.0;
    for (size_t p = 0; p + 1 < n; ++p) {
        live += change[p];
        before += work[p];
        const double share = before / total;
        if (live == 1 && p >= inputsRead && share >= 0.25 && share <= 0.75 &&
            (best == n || std::fabs(share - 0.5) < std::fabs(bestShare - 0.5))) {
            best = p;
            bestShare = share;
        }
    }
    if (best == n)
        return split;

    // The one value alive there.
    std::string value;
    for (size_t i = 0; i <= best && value.empty(); ++i)
        for (const std::string &o : nodes[i].outputs) {
            const auto it = lastReader.find(o);
            if (!o.empty() && !m.outputs.count(o) && it != lastReader.end() && it->second > best)
                value = o;
        }
    if (value.empty())
        return split;

    std::set<std::string> readFirst, readSecond, namedFirst, namedSecond;
    for (size_t i = 0; i < n; ++i) {
        std::set<std::string> &reads = i <= best ? readFirst : readSecond;
        std::set<std::string> &named = i <= best ? namedFirst : namedSecond;
        reads.insert(nodes[i].inputs.begin(), nodes[i].inputs.end());
        named.insert(nodes[i].inputs.begin(), nodes[i].inputs.end());
        named.insert(nodes[i].outputs.begin(), nodes[i].outputs.end());
    }
    // The parts' graphs, field by field from the model's bytes (each reserved for the whole
    // graph: only what is written is touched).
    std::string first, second;
    const size_t graphSize = m.modelFields[m.graphIndex].dataEnd - m.modelFields[m.graphIndex].dataBegin;
    first.reserve(graphSize);
    second.reserve(graphSize);
    size_t nodeIndex = 0;
    for (const Field &f : m.graphFields) {
        if (f.wire != kBytes)
            return split;
        const auto raw = [&](std::string &to) -> std::string & { return to.append(b, f.begin, f.end - f.begin); };
        switch (f.number) {
        case graph::node:
            raw(nodeIndex++ <= best ? first : second);
            break;
        case graph::name:
        case graph::docString:
            raw(first);
            raw(second);
            break;
        case graph::initializer:
        case graph::input: {
            const std::string name = f.number == graph::input ? valueInfoName(b, f) : initializerName(b, f);
            if (f.number == graph::input && !m.initializers.count(name)) {
                raw(first); // the model's own inputs are read by the first part alone
                break;
            }
            if (readFirst.count(name))
                raw(first);
            if (readSecond.count(name))
                raw(second);
            break;
        }
        case graph::output:
            raw(second);
            break;
        case graph::valueInfo: {
            const std::string name = valueInfoName(b, f);
            if (name == value)
                break;
            if (namedFirst.count(name))
                raw(first);
            if (namedSecond.count(name))
                raw(second);
            break;
        }
        default:
            return split; // sparse initialisers, quantisation notes, anything newer: stays whole
        }
    }
    const std::string info = cutValueInfo(b, m, value);
    writeBytes(first, graph::output, info);
    writeBytes(second, graph::input, info);

    split.first = withGraph(b, m, first);
    std::string share;
    writeBytes(share, 1, kShareKey);
    writeBytes(share, 2, std::to_string(int(std::lround(bestShare * 1000.0))));
    writeBytes(split.first, kMetadataField, share);
    split.second = withGraph(b, m, second);
    split.value = value;
    split.firstShare = bestShare;
    return split;
}

double recordedShare(const std::string &firstPart)
{
    std::vector<Field> fields;
    if (!readFields(firstPart, 0, firstPart.size(), fields))
        return 0.0;
    for (const Field &f : fields) {
        std::vector<Field> entry;
        if (f.number != kMetadataField || f.wire != kBytes || !readFields(firstPart, f.dataBegin, f.dataEnd, entry))
            continue;
        std::string key, value;
        for (const Field &x : entry) {
            if (x.number == 1 && x.wire == kBytes)
                key = text(firstPart, x);
            else if (x.number == 2 && x.wire == kBytes)
                value = text(firstPart, x);
        }
        if (key != kShareKey || value.empty() || value.size() > 4 ||
            value.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int permille = std::stoi(value);
        return permille > 0 && permille < 1000 ? permille / 1000.0 : 0.0;
    }
    return 0.0;
}

} // namespace modelstages
