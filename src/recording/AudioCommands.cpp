/*
 * Picks sound sources by monitor flag and keyword, and builds ffmpeg argument lists; it starts no
 * process and keeps no state. The keyword lists feed the candidate functions, whose results are
 * ordered by preference. In a mix, an input's delay becomes options in front of its "-i", its cuts
 * become the head of its filter chain, and the video scale decides between copying and encoding
 * the picture. The order of arguments carries meaning, since ffmpeg applies options to the next
 * file named after them.
 */
#include "recording/AudioCommands.h"

#include "recording/RecordingCommands.h"

#include <QCoreApplication>

#include <cmath>

namespace AudioCommands {

namespace {
QString tr(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

// 1234 ms gives "1.234". QString::number ignores the locale, so the decimal sign is a point, as
// ffmpeg expects.
QString seconds3(qint64 ms)
{
    return QString::number(double(ms) / 1000.0, 'f', 3);
}
} // namespace

// The English words stay beside the translated ones, so that English device names match in any
// interface language.
QStringList microphoneKeywords(const char *context)
{
    return {tr(context, "麦克风"), QStringLiteral("Microphone"), QStringLiteral("Mic"), tr(context, "阵列"),
            QStringLiteral("Array")};
}

QStringList exclusionKeywords(const char *context)
{
    return {QStringLiteral("Stereo Mix"), tr(context, "立体声混音"), QStringLiteral("Virtual"), QStringLiteral("Cable"),
            QStringLiteral("Loopback"), QStringLiteral("VB-Audio")};
}

QStringList playbackKeywords(const char *context)
{
    return {tr(context, "扬声器"), QStringLiteral("Speaker"), tr(context, "耳机"), QStringLiteral("Headphone"),
            QStringLiteral("Realtek")};
}

// A word counts anywhere in the text, even inside a longer word; an empty list matches nothing.
bool matchesAny(const SoundSource &source, const QStringList &keywords)
{
    for (const QString &word : keywords) {
        if (source.name.contains(word, Qt::CaseInsensitive) || source.description.contains(word, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QStringList microphoneCandidates(const QList<SoundSource> &sources, const QStringList &microphoneWords,
                                 const QStringList &exclusionWords)
{
    QStringList candidates;
    for (const SoundSource &source : sources) {
        // Exclusion wins over a microphone word: "Virtual Microphone" is dropped although it
        // contains "Microphone".
        if (source.isMonitor || matchesAny(source, exclusionWords))
            continue;
        if (matchesAny(source, microphoneWords))
            candidates << source.name;
    }
    return candidates;
}

QStringList inputSources(const QList<SoundSource> &sources)
{
    QStringList names;
    for (const SoundSource &source : sources) {
        if (!source.isMonitor)
            names << source.name;
    }
    return names;
}

QString preDetectedMicrophone(const QList<SoundSource> &sources, bool chineseLocale, const char *context)
{
    const QStringList candidates = microphoneCandidates(sources, microphoneKeywords(context), exclusionKeywords(context));
    if (!candidates.isEmpty())
        return candidates.first();
    // Without a keyword match a Chinese locale reports no microphone instead of guessing at the
    // first input.
    if (chineseLocale)
        return QString();
    const QStringList inputs = inputSources(sources);
    return inputs.isEmpty() ? QString() : inputs.first();
}

// The default monitor leads even when it is not among the sources; the loop skips it so that it is
// not tried twice. Both groups behind it keep their listing order.
QStringList systemAudioCandidates(const QList<SoundSource> &sources, const QString &defaultMonitor,
                                  const QStringList &playbackWords)
{
    QStringList first;
    QStringList rest;
    for (const SoundSource &source : sources) {
        if (!source.isMonitor || source.name == defaultMonitor)
            continue;
        (matchesAny(source, playbackWords) ? first : rest) << source.name;
    }
    QStringList candidates;
    if (!defaultMonitor.isEmpty())
        candidates << defaultMonitor;
    return candidates + first + rest;
}

QStringList fallbackMicrophones()
{
    return {QStringLiteral("default")};
}

// The first "-f" names the input format, the second the output: "null" discards the sound, and
// "-t" ends the test after 0.2 seconds of it.
QStringList deviceTestArguments(const QString &source)
{
    return {QStringLiteral("-f"), QStringLiteral("pulse"), QStringLiteral("-i"), source, QStringLiteral("-t"),
            QStringLiteral("0.2"), QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")};
}

// Channels and rate stand after "-i", so they shape the file whatever the source delivers.
// kCaptureBytesPerSecond, 176400, is derived from them and must change with them.
QStringList captureArguments(const QString &source, const QString &wavPath)
{
    return {QStringLiteral("-f"), QStringLiteral("pulse"), QStringLiteral("-i"), source, QStringLiteral("-ac"),
            QStringLiteral("2"), QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-flush_packets"),
            QStringLiteral("1"), QStringLiteral("-y"), wavPath};
}

// 30 gives an empty string, 31 gives "0.031"; negative delays also give an empty string.
QString inputOffset(qint64 delayMs)
{
    return delayMs > 30 ? seconds3(delayMs) : QString();
}

// 250 gives "-itsoffset 0.250", and -250 gives "-ss 0.250", the sign being dropped because "-ss"
// skips forward into the file. These are input options and must come before the "-i" they belong
// to.
QStringList inputPlacement(qint64 delayMs)
{
    if (delayMs > 30)
        return {QStringLiteral("-itsoffset"), seconds3(delayMs)};
    if (delayMs < -30)
        return {QStringLiteral("-ss"), seconds3(-delayMs)};
    return {};
}

// An encoder told 30 fps that really got 24 gives 1.25: each time stamp is stretched by a quarter,
// so the picture runs at its true speed. Without a measured rate the video keeps its stamps.
double timestampScale(int encoderFps, double actualFps)
{
    if (actualFps <= 0.0)
        return 1.0;
    return double(encoderFps) / actualFps;
}

// 30 against 29.8 fps is 1.0067 and is left alone; 30 against 29 is 1.034 and is corrected.
bool needsReencode(double scale)
{
    return std::fabs(scale - 1.0) > 0.01;
}

QString pauseCutFilter(const Cuts &cuts)
{
    if (cuts.isEmpty())
        return QString();
    QStringList terms;
    // The commas are escaped, or ffmpeg would read them as separators between filters. A pause
    // from 1000 to 2500 ms becomes between(t\,1.000\,2.500); the terms are added, so the sum is
    // zero, and the sample frame kept, only outside every pause.
    for (const auto &cut : cuts)
        terms << QStringLiteral("between(t\\,%1\\,%2)").arg(seconds3(cut.first), seconds3(cut.second));
    // The kept sound closes up behind each cut, still starting where the input was placed.
    return QStringLiteral("aselect=not(%1),asetpts=STARTPTS+N/SR/TB").arg(terms.join(QLatin1Char('+')));
}

namespace {
QStringList inputArguments(const MixInput &input)
{
    return inputPlacement(input.delayMs) << QStringLiteral("-i") << input.path;
}

// Copied video cannot pass through a filter. The callers add setpts under the same needsReencode()
// test, and the two must stay in step.
QStringList videoCodecArguments(double scale)
{
    if (needsReencode(scale))
        return {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                QStringLiteral("-crf"), QStringLiteral("18")};
    return {QStringLiteral("-c:v"), QStringLiteral("copy")};
}

QString setptsFilter(double scale)
{
    return QStringLiteral("setpts=PTS*%1").arg(scale, 0, 'f', 6);
}

// The cut runs first, so its times are compared with the stamps the input was placed with.
QString withCut(const Cuts &cuts, const QString &filter)
{
    const QString cut = pauseCutFilter(cuts);
    return cut.isEmpty() ? filter : cut + QLatin1Char(',') + filter;
}
} // namespace

// Without "-map", ffmpeg itself takes one video and one audio stream from the inputs. "-shortest"
// ends the file with the shorter of them; a low-spec machine gets one thread, otherwise 0 leaves
// the number to the codec.
QStringList singleMixArguments(const MixSettings &s, const MixInput &audio)
{
    QStringList args = RecordingCommands::writtenVideoInput(s.videoPath);
    args << inputArguments(audio);
    if (needsReencode(s.scale))
        args << QStringLiteral("-vf") << setptsFilter(s.scale);
    args << videoCodecArguments(s.scale);
    args << QStringLiteral("-af") << withCut(audio.cuts, QStringLiteral("aresample=resampler=swr")) << QStringLiteral("-c:a")
         << QStringLiteral("aac") << QStringLiteral("-aac_coder") << QStringLiteral("fast") << QStringLiteral("-b:a")
         << QStringLiteral("192k") << QStringLiteral("-ar") << QStringLiteral("48000") << QStringLiteral("-shortest")
         << QStringLiteral("-threads") << (s.lowSpec ? QStringLiteral("1") : QStringLiteral("0"))
         << QStringLiteral("-movflags") << QStringLiteral("+faststart") << QStringLiteral("-y") << s.outputPath;
    return args;
}

QString dualMixFilter(int systemVolume, int micVolume, const Cuts &systemCuts, const Cuts &micCuts)
{
    // amix lays its inputs over each other from their first samples on: each input is first
    // padded with silence from time 0, so that its start offset holds in the mix.
    const QString pad = QStringLiteral("aresample=async=1:first_pts=0,");
    // Percent becomes a factor: 80 gives volume=0.80, and values above 100 amplify.
    const QString system =
        withCut(systemCuts, pad + QStringLiteral("volume=%1").arg(systemVolume / 100.0, 0, 'f', 2));
    const QString mic = withCut(micCuts, pad + QStringLiteral("volume=%1").arg(micVolume / 100.0, 0, 'f', 2));
    // The labels count inputs from the video as 0, so the system sound must be input 1 and the
    // microphone input 2. normalize=0 keeps amix from lowering each input, and duration=longest
    // lets one go on after the other ends.
    return QStringLiteral("[1:a]%1[a1];[2:a]%2[a2];[a1][a2]amix=inputs=2:duration=longest:dropout_transition=2:"
                          "normalize=0[amixed];[amixed]aresample=resampler=swr:osr=48000[aout]")
        .arg(system, mic);
}

QStringList dualMixArguments(const MixSettings &s, const MixInput &system, const MixInput &mic, int systemVolume,
                             int micVolume)
{
    QStringList args = RecordingCommands::writtenVideoInput(s.videoPath);
    args << inputArguments(system) << inputArguments(mic);
    if (needsReencode(s.scale))
        args << QStringLiteral("-vf") << setptsFilter(s.scale);
    // The explicit maps take the picture from the first input and the sound from the filter's end.
    args << QStringLiteral("-filter_complex") << dualMixFilter(systemVolume, micVolume, system.cuts, mic.cuts)
         << QStringLiteral("-map") << QStringLiteral("0:v") << QStringLiteral("-map") << QStringLiteral("[aout]");
    args << videoCodecArguments(s.scale);
    args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-aac_coder") << QStringLiteral("fast")
         << QStringLiteral("-b:a") << QStringLiteral("192k") << QStringLiteral("-ar") << QStringLiteral("48000")
         << QStringLiteral("-shortest") << QStringLiteral("-threads") << QStringLiteral("0") << QStringLiteral("-movflags")
         << QStringLiteral("+faststart") << QStringLiteral("-y") << s.outputPath;
    return args;
}

// No stream is encoded again; "+faststart" moves the index to the front of the file, so playback
// can begin before all of it is read.
QStringList videoOnlyRemuxArguments(const QString &input, const QString &output)
{
    return QStringList{QStringLiteral("-y")} + RecordingCommands::writtenVideoInput(input)
           + QStringList{QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-movflags"), QStringLiteral("+faststart"), output};
}

} // namespace AudioCommands
