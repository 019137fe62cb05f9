#include "colour_proof/icc_profile.h"

#include <QDir>
#include <QtEndian>
#include <array>

#include "colour_proof/lcms_handles.h"
#include "colour_proof/profile_tables.h"
#include "files/file_access.h"
#include "platform/shown_text.h"

namespace vex {

namespace {

constexpr qsizetype kHeaderBytes = 128;
constexpr qsizetype kSignatureOffset = 36;

QString notAProfile(const QString& name, const QString& reason) {
    return QStringLiteral("%1 は ICC プロファイルではありません: %2").arg(name, reason);
}

// Why a profile of this device class cannot stand for a printer, or
// nothing for an output (printer) profile. Only an output profile says how
// the printer's inks look on its paper; a display, input or colour-space
// profile would present some other device's gamut as the printer's, and
// link, abstract and named-colour profiles describe no device at all.
std::optional<QString> wrongClass(cmsProfileClassSignature deviceClass) {
    const auto what = [&]() -> QString {
        switch (deviceClass) {
            case cmsSigOutputClass: return {};
            case cmsSigDisplayClass: return QStringLiteral("ディスプレイ用");
            case cmsSigInputClass: return QStringLiteral("入力機器（スキャナやカメラ）用");
            case cmsSigColorSpaceClass: return QStringLiteral("色空間");
            case cmsSigLinkClass: return QStringLiteral("デバイスリンク");
            case cmsSigAbstractClass: return QStringLiteral("抽象");
            case cmsSigNamedColorClass: return QStringLiteral("名前付きカラー");
        }
        return QStringLiteral("不明な種類");
    }();
    if (what.isEmpty()) return std::nullopt;
    return QStringLiteral("%1のプロファイル（クラス %2）です。プリンタの色には出力用（クラス prtr）のプロファイルが要ります")
        .arg(what, signatureText(static_cast<cmsUInt32Number>(deviceClass)));
}

// Why LittleCMS builds no transform into and out of the printer's values
// for some intent a proof can ask for; nothing when it builds them all.
std::optional<QString> transformProblem(lcms::Context& context, cmsHPROFILE printer) {
    const lcms::Profile sRgb = context.sRgb();
    const lcms::Profile lab = context.lab();
    const cmsUInt32Number format = deviceFormat(cmsGetColorSpace(printer));
    for (const cmsUInt32Number intent : {INTENT_PERCEPTUAL, INTENT_RELATIVE_COLORIMETRIC, INTENT_SATURATION,
                                         INTENT_ABSOLUTE_COLORIMETRIC}) {
        const lcms::Transform in(cmsCreateTransformTHR(context.get(), sRgb.get(), TYPE_RGB_DBL, printer, format, intent,
                                                       cmsFLAGS_NOCACHE));
        const lcms::Transform out(cmsCreateTransformTHR(context.get(), printer, format, lab.get(), TYPE_Lab_DBL, intent,
                                                        cmsFLAGS_NOCACHE));
        if (!in || !out) {
            const QString why = context.takeError();
            return why.isEmpty() ? QStringLiteral("LittleCMS が変換を作れません") : QStringLiteral("LittleCMS が変換を作れません（%1）").arg(why);
        }
    }
    return std::nullopt;
}

}  // namespace

IccProfile checkPrinterProfile(const QByteArray& bytes, const QString& name) {
    // The header's checks first, so that the common faults get their own
    // words rather than LittleCMS's.
    if (bytes.isEmpty()) throw ProfileError(notAProfile(name, QStringLiteral("空のファイルです")));
    if (bytes.size() < kHeaderBytes) {
        throw ProfileError(notAProfile(
            name, QStringLiteral("%1 バイトしかなく、ICC プロファイルのヘッダー（128 バイト）にも足りません").arg(bytes.size())));
    }
    if (bytes.mid(kSignatureOffset, 4) != QByteArrayLiteral("acsp")) {
        throw ProfileError(notAProfile(name, QStringLiteral("ICC プロファイルの印（acsp）がありません")));
    }
    const quint32 declared = qFromBigEndian<quint32>(bytes.constData());
    if (declared > static_cast<quint32>(bytes.size())) {
        throw ProfileError(notAProfile(name, QStringLiteral("途中で切れています（ヘッダーでは %1 バイト、ファイルは %2 バイト）")
                                                 .arg(declared)
                                                 .arg(bytes.size())));
    }
    lcms::Context context;
    const lcms::Profile profile = context.openProfile(bytes);
    if (!profile) {
        const QString why = context.takeError();
        throw ProfileError(notAProfile(
            name, why.isEmpty() ? QStringLiteral("LittleCMS が読めません")
                                : QStringLiteral("LittleCMS が読めません（%1）").arg(why)));
    }
    if (const std::optional<QString> why = wrongClass(cmsGetDeviceClass(profile.get()))) {
        throw ProfileError(QStringLiteral("%1 はプリンタのプロファイルに使えません: %2").arg(name, *why));
    }
    // The printer's side of every proof: the profile must turn colours into
    // the printer's values (its B-to-A tables or matrix) for some intent.
    bool usable = false;
    for (const cmsUInt32Number intent : {INTENT_PERCEPTUAL, INTENT_RELATIVE_COLORIMETRIC, INTENT_SATURATION}) {
        if (cmsIsIntentSupported(profile.get(), intent, LCMS_USED_AS_OUTPUT)) usable = true;
    }
    if (!usable) {
        throw ProfileError(QStringLiteral("%1 はプリンタのプロファイルに使えません: 色をプリンタの値に変える表がありません").arg(name));
    }
    if (const std::optional<QString> why = profileTablesProblem(profile.get(), ProfileUse::Both)) {
        throw ProfileError(QStringLiteral("%1 はプリンタのプロファイルに使えません: %2").arg(name, *why));
    }
    if (const std::optional<QString> why = transformProblem(context, profile.get())) {
        throw ProfileError(QStringLiteral("%1 はプリンタのプロファイルに使えません: %2").arg(name, *why));
    }
    return IccProfile{bytes, lcms::description(profile.get())};
}

IccProfile loadPrinterProfile(const QString& file) {
    const QString name = shownFileName(file);
    const FileReadResult read = readRegularFile(file, kMaxProfileBytes);
    if (read.tooLarge) {
        throw ProfileError(QStringLiteral("%1 を読み込めません: ICC プロファイルとしては大きすぎます（%2 MB まで）")
                               .arg(name)
                               .arg(kMaxProfileBytes / (1024 * 1024)));
    }
    if (!read.bytes) throw ProfileError(QStringLiteral("%1 を読み込めません: %2").arg(name, read.reason));
    return checkPrinterProfile(*read.bytes, name);
}

}  // namespace vex
