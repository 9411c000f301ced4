// The fused elementwise chains of the text models: the rewritten models compute the same
// values, bit for bit, as the models as they are, and a chain that is not exactly the
// fused pattern is left alone.

#include "OcrFixtures.h"
#include "support/TestMain.h"

#include "ocr/ModelStages.h"
#include "ocr/OptimisedModelCache.h"
#include "ocr/OrtFusedOperator.h"
#include "ocr/OrtModel.h"
#include "ocr/ScaledHardSwishFusion.h"

#include <QtTest>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

using namespace ocrtest;

namespace {

std::string fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The operators one by one, each result rounded to float before the next.
float chainReference(float x, const float p[8])
{
    volatile float w = p[0] * x;
    volatile float t = w + p[1];
    volatile float u = t + p[2];
    volatile float c = std::min(std::max(float(u), p[3]), p[4]);
    volatile float m = t * c;
    volatile float d = m / p[5];
    volatile float v = p[6] * d;
    return v + p[7];
}

// ---- a small model written by hand: input x [1, 4], the chain, output y -------------------

void varint(std::string &out, uint64_t v)
{
    while (v >= 0x80) {
        out.push_back(char(uint8_t(v) | 0x80));
        v >>= 7;
    }
    out.push_back(char(v));
}
void key(std::string &out, uint32_t field, int wire) { varint(out, (uint64_t(field) << 3) | uint64_t(wire)); }
void bytes(std::string &out, uint32_t field, const std::string &data)
{
    key(out, field, 2);
    varint(out, data.size());
    out += data;
}
void number(std::string &out, uint32_t field, uint64_t v)
{
    key(out, field, 0);
    varint(out, v);
}
void fixedFloat(std::string &out, uint32_t field, float v)
{
    key(out, field, 5);
    char raw[4];
    std::memcpy(raw, &v, 4);
    out.append(raw, 4);
}

std::string node(const char *op, std::initializer_list<std::string> inputs, const std::string &output,
                 const std::string &attributes = std::string())
{
    std::string n;
    for (const std::string &i : inputs)
        bytes(n, 1, i);
    bytes(n, 2, output);
    bytes(n, 3, output + "_node");
    bytes(n, 4, op);
    n += attributes;
    return n;
}

std::string floatAttribute(const char *name, float v)
{
    std::string a;
    bytes(a, 1, name);
    fixedFloat(a, 2, v);
    number(a, 20, 1);
    std::string field;
    bytes(field, 5, a);
    return field;
}

std::string constantNode(const std::string &name, float v)
{
    std::string t;
    number(t, 2, 1); // float
    fixedFloat(t, 4, v);
    std::string a;
    bytes(a, 1, "value");
    bytes(a, 5, t);
    number(a, 20, 4); // tensor
    std::string field;
    bytes(field, 5, a);
    return node("Constant", {}, name, field);
}

std::string valueInfo(const char *name)
{
    std::string dim1, dim4, shape, tensorType, type, info;
    number(dim1, 1, 1);
    number(dim4, 1, 4);
    bytes(shape, 1, dim1);
    bytes(shape, 1, dim4);
    number(tensorType, 1, 1);
    bytes(tensorType, 2, shape);
    bytes(type, 1, tensorType);
    bytes(info, 1, name);
    bytes(info, 2, type);
    return info;
}

// A model (IR version 8) of the graph's bytes, importing the default domain's opset.
std::string modelOf(const std::string &graph, uint64_t opsetVersion)
{
    std::string opset;
    number(opset, 2, opsetVersion);
    std::string model;
    number(model, 1, 8);
    bytes(model, 7, graph);
    bytes(model, 8, opset);
    return model;
}

// The chain of the text models with the given constants; extraOutput names an intermediate
// that is also a graph output (so that it must survive).
std::string chainModel(const float p[8], const char *extraOutput = nullptr)
{
    std::string g;
    const char *names[8] = {"s1", "b1", "add", "lo", "hi", "div", "s2", "b2"};
    for (int i : {0, 1, 2, 5, 6, 7})
        bytes(g, 1, constantNode(names[i], p[i]));
    bytes(g, 1, node("Mul", {"s1", "x"}, "w"));
    bytes(g, 1, node("Add", {"w", "b1"}, "t"));
    bytes(g, 1, node("Add", {"t", "add"}, "u"));
    bytes(g, 1, node("Clip", {"u"}, "c", floatAttribute("min", p[3]) + floatAttribute("max", p[4])));
    bytes(g, 1, node("Mul", {"t", "c"}, "m"));
    bytes(g, 1, node("Div", {"m", "div"}, "d"));
    bytes(g, 1, node("Mul", {"s2", "d"}, "v"));
    bytes(g, 1, node("Add", {"v", "b2"}, "y"));
    bytes(g, 2, "chain");
    bytes(g, 11, valueInfo("x"));
    bytes(g, 12, valueInfo("y"));
    if (extraOutput)
        bytes(g, 12, valueInfo(extraOutput));
    return modelOf(g, 9);
}

// A model as the runtime saves it after its full optimisation, reduced to what the removal
// of layout round trips looks at: x_b (blocked) -> ReorderOutput -> p -> ScaledHardSwish -> h
// -> ReorderInput -> y_b -> Relu -> out. `variant` adds what must keep the round trip.
std::string blockedModel(const QString &variant)
{
    const auto nchwc = [](const char *op, std::initializer_list<std::string> in, const std::string &out,
                          int channelsLast) {
        std::string attributes;
        std::string a;
        bytes(a, 1, "channels_last");
        number(a, 3, uint64_t(channelsLast));
        number(a, 20, 2); // int
        bytes(attributes, 5, a);
        std::string n = node(op, in, out, attributes);
        bytes(n, 7, "com.microsoft.nchwc");
        return n;
    };
    std::string fused = node("ScaledHardSwish", {"p"}, "h", floatAttribute("s1", 1.f));
    bytes(fused, 7, ocrfusion::kDomain);
    std::string g;
    bytes(g, 1, nchwc("ReorderOutput", {"x_b"}, "p", variant == QLatin1String("channels last") ? 1 : 0));
    bytes(g, 1, fused);
    bytes(g, 1, nchwc("ReorderInput", {"h"}, "y_b", 0));
    bytes(g, 1, node("Relu", {"y_b"}, "out"));
    if (variant == QLatin1String("two conversions back")) {
        bytes(g, 1, nchwc("ReorderInput", {"h"}, "z_b", 0));
        bytes(g, 1, node("Relu", {"z_b"}, "out2"));
    }
    if (variant == QLatin1String("plain value read elsewhere"))
        bytes(g, 1, node("Relu", {"p"}, "out2"));
    if (variant == QLatin1String("result read elsewhere"))
        bytes(g, 1, node("Relu", {"h"}, "out2"));
    bytes(g, 2, "blocked");
    bytes(g, 11, valueInfo("x_b"));
    bytes(g, 12, valueInfo("out"));
    if (variant == QLatin1String("result is a graph output"))
        bytes(g, 12, valueInfo("h"));
    bytes(g, 13, valueInfo("h")); // a stated plain shape that no longer holds once blocked
    return modelOf(g, 11);
}

// Length-delimited fields of a message: (field number, payload); stops at anything else.
std::vector<std::pair<uint32_t, std::string>> messageFields(const std::string &b)
{
    std::vector<std::pair<uint32_t, std::string>> fields;
    size_t i = 0;
    const auto readVarint = [&](uint64_t &v) {
        v = 0;
        for (int shift = 0; i < b.size() && shift < 64; shift += 7) {
            const uint8_t c = uint8_t(b[i++]);
            v |= uint64_t(c & 0x7f) << shift;
            if (c < 0x80)
                return true;
        }
        return false;
    };
    uint64_t k = 0, v = 0;
    while (i < b.size() && readVarint(k)) {
        if ((k & 7) == 0) {
            readVarint(v);
        } else if ((k & 7) == 2 && readVarint(v) && v <= b.size() - i) {
            fields.emplace_back(uint32_t(k >> 3), b.substr(i, size_t(v)));
            i += size_t(v);
        } else {
            break;
        }
    }
    return fields;
}

// Names of the graph's stated value shapes (value_info).
QStringList statedShapesOf(const std::string &model)
{
    QStringList names;
    for (const auto &m : messageFields(model))
        if (m.first == 7)
            for (const auto &g : messageFields(m.second))
                if (g.first == 13)
                    for (const auto &f : messageFields(g.second))
                        if (f.first == 1)
                            names << QString::fromStdString(f.second);
    return names;
}

// "Op(input,input)" for every node of the model's graph, in order.
QStringList nodesOf(const std::string &model)
{
    QStringList nodes;
    for (const auto &m : messageFields(model)) {
        if (m.first != 7)
            continue;
        for (const auto &g : messageFields(m.second)) {
            if (g.first != 1)
                continue;
            QString op;
            QStringList inputs;
            for (const auto &f : messageFields(g.second)) {
                if (f.first == 4)
                    op = QString::fromStdString(f.second);
                else if (f.first == 1)
                    inputs << QString::fromStdString(f.second);
            }
            nodes << op + QLatin1Char('(') + inputs.join(QLatin1Char(',')) + QLatin1Char(')');
        }
    }
    return nodes;
}

// A float initialiser of the given shape and values.
std::string initializer(const std::string &name, std::initializer_list<uint64_t> dims, const std::vector<float> &values)
{
    std::string t;
    for (uint64_t d : dims)
        number(t, 1, d);
    number(t, 2, 1); // float
    bytes(t, 8, name);
    bytes(t, 9, std::string(reinterpret_cast<const char *>(values.data()), values.size() * sizeof(float)));
    return t;
}

// x [1, 4] through four products with 4 x 4 weights and a skip:
//   a = x W1, b = a W2, c = a + b, d = c W3, y = d W4
// Only a, c and d pass alone from one node to the rest; c halves the work.
// `variant` adds what keeps the model whole.
std::string stagedModel(const QString &variant)
{
    std::string g;
    bytes(g, 1, node("MatMul", {"x", "W1"}, "a"));
    bytes(g, 1, node("MatMul", {"a", "W2"}, "b"));
    bytes(g, 1, node("Add", {"a", "b"}, "c"));
    bytes(g, 1, node("MatMul", {"c", "W3"}, "d"));
    if (variant == QLatin1String("input read at the end")) {
        bytes(g, 1, node("MatMul", {"d", "W4"}, "e"));
        bytes(g, 1, node("Add", {"e", "x"}, "y"));
    } else {
        bytes(g, 1, node("MatMul", {"d", "W4"}, "y"));
    }
    for (int k = 1; k <= 4; ++k) {
        std::vector<float> w(16);
        for (int i = 0; i < 16; ++i)
            w[size_t(i)] = float((i * 7 + k * 3) % 11) * 0.125f - 0.5f;
        bytes(g, 5, initializer("W" + std::to_string(k), {4, 4}, w));
    }
    bytes(g, 2, "staged");
    bytes(g, 11, valueInfo("x"));
    bytes(g, 12, valueInfo("y"));
    return modelOf(g, 13);
}

// Names in the model's graph: of its inputs (11), outputs (12) or initialisers (5).
QStringList graphNames(const std::string &model, uint32_t field)
{
    QStringList names;
    for (const auto &m : messageFields(model))
        if (m.first == 7)
            for (const auto &g : messageFields(m.second))
                if (g.first == field)
                    for (const auto &f : messageFields(g.second))
                        if (f.first == (field == 5 ? 8u : 1u))
                            names << QString::fromStdString(f.second);
    return names;
}

// A runtime session with the environment, operators and options it was made from (released
// after it), from a model's bytes or, when bytes is empty, its file; with our fused operators
// registered, or with the engine's options.
struct RuntimeSession
{
    ortapi::EnvPtr env;
    ortapi::CustomOpDomainPtr fusedOperators;
    ortapi::SessionOptionsPtr options;
    ortapi::SessionPtr session;
};
RuntimeSession runtimeSession(const std::string &bytes, const std::string &path, bool fusedOperators,
                              bool engineOptions)
{
    const ortapi::Api &a = ortapi::api();
    RuntimeSession s;
    OrtEnv *env = nullptr;
    ortapi::check(a.CreateEnv(ortapi::kLoggingLevelError, "test", &env));
    s.env.reset(env);
    OrtSessionOptions *options = nullptr;
    ortapi::check(a.CreateSessionOptions(&options));
    s.options.reset(options);
    if (fusedOperators) {
        s.fusedOperators = ortapi::createFusedOperatorDomain();
        ortapi::check(a.AddCustomOpDomain(options, s.fusedOperators.get()));
    }
    if (engineOptions)
        applyThreadCount(options, 2);
    if (bytes.empty()) {
        s.session = createSession(env, options, path);
    } else {
        OrtSession *session = nullptr;
        ortapi::check(a.CreateSessionFromArray(env, bytes.data(), bytes.size(), options, &session));
        s.session.reset(session);
    }
    return s;
}

// The model run once on x, through the runtime; the first output's values.
std::vector<float> runOnce(const std::string &model, std::vector<float> x, const std::vector<int64_t> &shape)
{
    const RuntimeSession s = runtimeSession(model, std::string(), false, false);
    const ortapi::MemoryInfoPtr memory = cpuMemoryInfo();
    const ModelOutput y = runFloatModel(s.session.get(), modelInputNames(s.session.get()),
                                        modelOutputNames(s.session.get()), memory.get(), x, shape);
    return std::vector<float>(y.begin(), y.end());
}

} // namespace

class TestOcrFusion : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { ortapi::setLibraryFolder(binFolder()); }

    // Values on both sides of the clip bounds, at them, zero of both signs and large ones.
    void kernelRoundsLikeTheOperators()
    {
        const float params[][8] = {
            {1.3841f, 0.5861f, 3.f, 0.f, 6.f, 6.f, 0.1675f, 0.f},
            {2.1116f, 1.0563f, 3.f, 0.f, 6.f, 6.f, 0.1828f, -0.2009f},
            {-0.7f, 3.1f, 2.5f, -1.f, 4.f, 7.f, 1.9f, 0.3f},
        };
        std::vector<float> in;
        for (int i = -4000; i <= 4000; ++i)
            in.push_back(float(i) * 0.0037f);
        for (float v : {-0.f, 0.f, -3.f, 3.f, -2.999999f, 2.999999f, 1e6f, -1e6f, 1e-30f})
            in.push_back(v);
        for (const auto &p : params) {
            std::vector<float> out(in.size());
            ocrfusion::scaledHardSwish(in.data(), out.data(), in.size(), p);
            for (size_t i = 0; i < in.size(); ++i) {
                const float expected = chainReference(in[i], p);
                if (std::memcmp(&out[i], &expected, sizeof(float)) != 0)
                    QFAIL(qPrintable(QStringLiteral("x=%1: %2 instead of %3")
                                         .arg(double(in[i]), 0, 'g', 9)
                                         .arg(double(out[i]), 0, 'g', 9)
                                         .arg(double(expected), 0, 'g', 9)));
            }
        }
    }

    void handWrittenChainIsFusedAndComputesTheSame()
    {
        const float p[8] = {1.5f, 0.25f, 3.f, 0.f, 6.f, 6.f, 0.75f, -0.125f};
        const ocrfusion::FusionResult fused = ocrfusion::fuseScaledHardSwish(chainModel(p));
        QCOMPARE(fused.fusedChains, 1);

        // Run through the runtime with the fused operator registered.
        const RuntimeSession s = runtimeSession(fused.model, std::string(), true, false);
        OrtSession *session = s.session.get();
        const ModelNames inputs = modelInputNames(session);
        const ModelNames outputs = modelOutputNames(session);
        const ortapi::MemoryInfoPtr memory = cpuMemoryInfo();
        std::vector<float> x = {-5.f, -1.25f, 0.5f, 7.f};
        const ModelOutput y = runFloatModel(session, inputs, outputs, memory.get(), x, {1, 4});
        QCOMPARE(y.size(), size_t(4));
        for (size_t i = 0; i < 4; ++i)
            QCOMPARE(y[i], chainReference(x[i], p));
    }

    void chainsThatAreNotExactlyThePatternStay_data()
    {
        QTest::addColumn<QByteArray>("model");
        const float p[8] = {1.5f, 0.25f, 3.f, 0.f, 6.f, 6.f, 0.75f, -0.125f};
        // An intermediate value that something else reads.
        QTest::newRow("shared intermediate") << QByteArray::fromStdString(chainModel(p, "d"));
        QTest::newRow("shared input of the clip") << QByteArray::fromStdString(chainModel(p, "u"));
        QTest::newRow("not a model") << QByteArray("not a model at all");
        QTest::newRow("cut short") << QByteArray::fromStdString(chainModel(p).substr(0, 40));
    }
    void chainsThatAreNotExactlyThePatternStay()
    {
        QFETCH(QByteArray, model);
        const ocrfusion::FusionResult fused = ocrfusion::fuseScaledHardSwish(model.toStdString());
        QCOMPARE(fused.fusedChains, 0);
        QVERIFY(fused.model.empty());
    }

    void layoutRoundTripsGoOnlyWhereNothingElseReads_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<int>("dropped");
        QTest::newRow("plain pair") << QString() << 1;
        QTest::newRow("two conversions back") << QStringLiteral("two conversions back") << 1;
        QTest::newRow("plain value read elsewhere") << QStringLiteral("plain value read elsewhere") << 0;
        QTest::newRow("result read elsewhere") << QStringLiteral("result read elsewhere") << 0;
        QTest::newRow("result is a graph output") << QStringLiteral("result is a graph output") << 0;
        QTest::newRow("channels last") << QStringLiteral("channels last") << 0;
    }
    void layoutRoundTripsGoOnlyWhereNothingElseReads()
    {
        QFETCH(QString, variant);
        QFETCH(int, dropped);
        const std::string model = blockedModel(variant);
        const ocrfusion::RoundTripResult result = ocrfusion::dropLayoutRoundTrips(model);
        QCOMPARE(result.dropped, dropped);
        if (dropped == 0) {
            QVERIFY(result.model.empty());
            return;
        }
        // The conversions are gone, the fused node reads the blocked input and the readers of
        // the conversions back read the fused node.
        QStringList expected = {QStringLiteral("ScaledHardSwish(x_b)"), QStringLiteral("Relu(h)")};
        if (variant == QLatin1String("two conversions back"))
            expected << QStringLiteral("Relu(h)");
        QCOMPARE(nodesOf(result.model), expected);
        QVERIFY(statedShapesOf(model).contains(QStringLiteral("h")));
        QVERIFY(statedShapesOf(result.model).isEmpty()); // h's plain shape no longer holds
        QCOMPARE(ocrfusion::dropLayoutRoundTrips(result.model).dropped, 0);
        QVERIFY(ocrfusion::dropLayoutRoundTrips("not a model").model.empty());
        QVERIFY(ocrfusion::dropLayoutRoundTrips(model.substr(0, 30)).model.empty());
    }

    void modelIsCutWhereOneValuePasses_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("value");
        QTest::newRow("halves at the sum") << QString() << QStringLiteral("c");
        QTest::newRow("input read at the end") << QStringLiteral("input read at the end") << QString();
    }
    void modelIsCutWhereOneValuePasses()
    {
        QFETCH(QString, variant);
        QFETCH(QString, value);
        const std::string model = stagedModel(variant);
        const modelstages::Split split = modelstages::splitInTwo(model);
        QCOMPARE(QString::fromStdString(split.value), value);
        if (value.isEmpty()) {
            QVERIFY(split.first.empty() && split.second.empty());
            return;
        }
        QCOMPARE(split.firstShare, 0.5);
        QCOMPARE(modelstages::recordedShare(split.first), 0.5);
        QCOMPARE(modelstages::recordedShare(split.second), 0.0);
        QCOMPARE(nodesOf(split.first),
                 QStringList({QStringLiteral("MatMul(x,W1)"), QStringLiteral("MatMul(a,W2)"), QStringLiteral("Add(a,b)")}));
        QCOMPARE(nodesOf(split.second), QStringList({QStringLiteral("MatMul(c,W3)"), QStringLiteral("MatMul(d,W4)")}));
        QCOMPARE(graphNames(split.first, 11), QStringList({QStringLiteral("x")}));
        QCOMPARE(graphNames(split.first, 12), QStringList({QStringLiteral("c")}));
        QCOMPARE(graphNames(split.second, 11), QStringList({QStringLiteral("c")}));
        QCOMPARE(graphNames(split.second, 12), QStringList({QStringLiteral("y")}));
        QCOMPARE(graphNames(split.first, 5), QStringList({QStringLiteral("W1"), QStringLiteral("W2")}));
        QCOMPARE(graphNames(split.second, 5), QStringList({QStringLiteral("W3"), QStringLiteral("W4")}));

        // The second part on the first part's output gives the whole model's values.
        const std::vector<float> x = {0.75f, -1.5f, 2.25f, 0.125f};
        const std::vector<float> whole = runOnce(model, x, {1, 4});
        const std::vector<float> halfway = runOnce(split.first, x, {1, 4});
        QCOMPARE(runOnce(split.second, halfway, {1, 4}), whole);

        QVERIFY(modelstages::splitInTwo("not a model").first.empty());
        QVERIFY(modelstages::splitInTwo(model.substr(0, 50)).first.empty());
    }

    // The installed models, fused and optimised as the engine loads them, against the same
    // models read from their files: identical outputs on a rendered text line and snippet.
    void installedModelsGiveIdenticalOutputs_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("chains");
        QTest::newRow("recogniser") << QStringLiteral("rec.onnx") << 28;
        QTest::newRow("detector") << QStringLiteral("det.onnx") << 24;
    }
    void installedModelsGiveIdenticalOutputs()
    {
        QFETCH(QString, model);
        QFETCH(int, chains);
        const std::string path = modelFile(model.toUtf8().constData());
        QCOMPARE(ocrfusion::fuseScaledHardSwish(fileBytes(path)).fusedChains, chains);

        OrtModel fused("fused");
        fused.setThreadCount(2);
        fused.load(path);
        QCOMPARE(fused.fusedChains(), chains);
        QVERIFY(!fused.fromOptimisedCache());
        // The runtime's blocked layout exists where the processor has wide vectors; there the
        // fused operators must have lost the conversions around them.
        if (__builtin_cpu_supports("avx2"))
            QVERIFY2(fused.blockedNodes() > chains / 2, qPrintable(QString::number(fused.blockedNodes())));
        compareWithPlain(fused, model, path);

        // In two stages (the recogniser's way of running): the same outputs again.
        OrtModel staged("staged");
        staged.setThreadCount(2);
        staged.setTwoStages(true);
        staged.load(path);
        if (__builtin_cpu_supports("avx2")) {
            QCOMPARE(staged.stageCount(), 2);
            QVERIFY2(staged.firstStageShare() >= 0.25 && staged.firstStageShare() <= 0.75,
                     qPrintable(QString::number(staged.firstStageShare())));
        }
        compareWithPlain(staged, model, path);
    }

    // Our declaration of the runtime's configuration entry reaches it: with the blocked-layout
    // transformer switched off by name, the optimised model has no blocked-layout node.
    void configurationEntriesReachTheRuntime()
    {
        if (!__builtin_cpu_supports("avx2"))
            QSKIP("no blocked layout on this processor");
        const ortapi::Api &a = ortapi::api();
        const QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const bool blocked : {true, false}) {
            const std::string saved = QFile::encodeName(dir.filePath(QStringLiteral("saved.onnx"))).toStdString();
            OrtEnv *env = nullptr;
            ortapi::check(a.CreateEnv(ortapi::kLoggingLevelError, "entries", &env));
            const ortapi::EnvPtr envOwner(env);
            OrtSessionOptions *options = nullptr;
            ortapi::check(a.CreateSessionOptions(&options));
            const ortapi::SessionOptionsPtr optionsOwner(options);
            applyThreadCount(options, 1);
            ortapi::check(a.SetOptimizedModelFilePath(options, saved.c_str()));
            if (!blocked)
                ortapi::check(a.AddSessionConfigEntry(options, "optimization.disable_specified_optimizers",
                                                      "NchwcTransformer"));
            createSession(env, options, modelFile("det.onnx"));
            QCOMPARE(fileBytes(saved).find("ReorderInput") != std::string::npos, blocked);
        }
    }

    // The optimised model is kept: the next load makes its session from it alone, with the same
    // outputs; an entry cut short is made again, and a changed model file gets a new entry in
    // place of the old one.
    void optimisedModelIsKeptForTheNextLoad()
    {
        const QTemporaryDir cache;
        QVERIFY(cache.isValid());
        optimisedmodels::setFolder(QFile::encodeName(cache.path() + QStringLiteral("/kept")).toStdString());
        const auto cleanup = qScopeGuard([] { optimisedmodels::setFolder(std::string()); });
        const QString model = QStringLiteral("det.onnx");
        const QString copy = cache.path() + QStringLiteral("/det.onnx");
        QVERIFY(QFile::copy(QString::fromStdString(modelFile("det.onnx")), copy));
        const std::string path = QFile::encodeName(copy).toStdString();
        const auto entries = [&] {
            return QDir(cache.path() + QStringLiteral("/kept"))
                .entryInfoList({QStringLiteral("det-*.onnx")}, QDir::Files);
        };

        {
            OrtModel first("first");
            first.load(path);
            QVERIFY(!first.fromOptimisedCache());
        }
        if (!__builtin_cpu_supports("avx2") && entries().isEmpty())
            QSKIP("no blocked layout on this processor, so nothing to keep");
        QCOMPARE(entries().size(), 1);
        {
            OrtModel second("second");
            second.load(path);
            QVERIFY(second.fromOptimisedCache());
            compareWithPlain(second, model, path);
        }
        // Cut short, as by a full disk: refused, removed, made again.
        const QString entry = entries().first().filePath();
        const qint64 size = entries().first().size();
        QVERIFY(QFile::resize(entry, size / 2));
        {
            OrtModel third("third");
            third.load(path);
            QVERIFY(!third.fromOptimisedCache());
            compareWithPlain(third, model, path);
        }
        QCOMPARE(entries().size(), 1);
        QVERIFY(entries().first().size() > size / 2);
        {
            OrtModel again("again");
            again.load(path);
            QVERIFY(again.fromOptimisedCache());
        }

        // In two stages: the kept model is cut as it loads and its stages are kept in turn; a
        // later load makes its sessions from the stages alone, and a stage cut short is made
        // again (here from the model file: the whole model is gone by then).
        const auto stageEntries = [&] {
            return QDir(cache.path() + QStringLiteral("/kept"))
                .entryList({QStringLiteral("det.1-*.onnx"), QStringLiteral("det.2-*.onnx")}, QDir::Files);
        };
        const struct
        {
            const char *round;
            bool fromKept;
        } rounds[] = {{"cut", true}, {"kept stages alone", true}, {"stage cut short", false}, {"made again", true}};
        for (const auto &r : rounds) {
            if (QByteArray(r.round) == "kept stages alone")
                QVERIFY(QFile::remove(entries().first().filePath()));
            if (QByteArray(r.round) == "stage cut short") {
                const QString stage = cache.path() + QStringLiteral("/kept/") + stageEntries().first();
                QVERIFY(QFile::resize(stage, QFileInfo(stage).size() / 3));
            }
            OrtModel staged(r.round);
            staged.setTwoStages(true);
            staged.load(path);
            QCOMPARE(staged.fromOptimisedCache(), r.fromKept);
            QCOMPARE(staged.stageCount(), 2);
            QVERIFY(staged.firstStageShare() >= 0.25 && staged.firstStageShare() <= 0.75);
            compareWithPlain(staged, model, path);
            QCOMPARE(stageEntries().size(), 2);
        }
        QVERIFY(entries().isEmpty()); // a model in stages is kept as its stages only

        // A model file replaced (here: only its time changed) is optimised again.
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime));
        file.close();
        {
            OrtModel fourth("fourth");
            fourth.load(path);
            QVERIFY(!fourth.fromOptimisedCache());
        }
        QCOMPARE(entries().size(), 1);
        QVERIFY(entries().first().filePath() != entry);
    }

private:
    void compareWithPlain(OrtModel &fused, const QString &model, const std::string &path)
    {
        const RuntimeSession s = runtimeSession(std::string(), path, false, true);
        const ortapi::SessionPtr &plain = s.session;
        const ModelNames inputs = modelInputNames(plain.get());
        const ModelNames outputs = modelOutputNames(plain.get());
        const ortapi::MemoryInfoPtr memory = cpuMemoryInfo();

        // A text snippet as the models see it: a line 48 high for the recogniser, the padded
        // capture scaled to multiples of 32 for the detector.
        QImage img(360, 60, QImage::Format_RGB32);
        img.fill(QColor(250, 250, 248));
        QPainter painter(&img);
        painter.setPen(QColor(30, 30, 30));
        painter.setFont(fixtureFont(22));
        painter.drawText(12, 40, QStringLiteral("Invoice 20481 截图已保存"));
        painter.end();
        const bool recogniser = model.startsWith(QLatin1String("rec"));
        const cv::Size size = recogniser ? cv::Size(288, 48) : cv::Size(448, 160);
        cv::Mat resized;
        cv::resize(toBgr(img), resized, size);
        const float recMean[3] = {127.5f, 127.5f, 127.5f};
        const float recNorm[3] = {1.f / 127.5f, 1.f / 127.5f, 1.f / 127.5f};
        const float detMean[3] = {123.675f, 116.28f, 103.53f};
        const float detNorm[3] = {1.f / 58.395f, 1.f / 57.12f, 1.f / 57.375f};
        std::vector<float> input = normalizeToChw(resized, recogniser ? recMean : detMean,
                                                  recogniser ? recNorm : detNorm);
        const std::vector<int64_t> shape = {1, 3, size.height, size.width};

        std::vector<float> copy = input;
        const ModelOutput expected = runFloatModel(plain.get(), inputs, outputs, memory.get(), copy, shape);
        const ModelOutput actual = fused.run(input, shape);
        QCOMPARE(actual.dims, expected.dims);
        QCOMPARE(actual.size(), expected.size());
        QVERIFY(expected.size() > 1000);
        QVERIFY(std::memcmp(actual.begin(), expected.begin(), expected.size() * sizeof(float)) == 0);
    }
};

SKARBO_TEST_MAIN(TestOcrFusion)
#include "test_ocr_fusion.moc"
