#include "OxNDocDocumenters.h"

namespace Ox {
namespace {

// Runs of property names that several documenters share. The order is that in which the user sees them.

constexpr auto CommonNames =
    "ShowMissingSummaries ShowMissingRemarks ShowMissingParams ShowMissingReturns ShowMissingValues "
    "DocumentInternals DocumentProtected DocumentPrivates DocumentProtectedInternalAsProtected "
    "DocumentEmptyNamespaces IncludeAssemblyVersion CopyrightText CopyrightHref ReferencesPath "
    "SkipNamespacesWithoutSummaries UseNamespaceDocSummaries AutoPropertyBackerSummaries "
    "AutoDocumentConstructors DocumentAttributes ShowTypeIdInAttributes DocumentedAttributes "
    "GetExternalSummaries EditorBrowsableFilter UseNDocXmlFile";
constexpr auto HtmlHelpNames =
    "OutputDirectory HtmlHelpName IncludeFavorites Title SplitTOCs DefaulTOC IncludeHierarchy ShowVisualBasic "
    "RootPageContainsNamespaces SortTOCByNamespace OutputTarget HeaderHtml FooterHtml FilesToInclude "
    "LinkToSdkDocVersion";
constexpr auto MissingNames =
    "ShowMissingSummaries ShowMissingRemarks ShowMissingParams ShowMissingReturns ShowMissingValues";
constexpr auto InheritanceNames =
    "DocumentInheritedMembers DocumentInheritedFrameworkMembers DocumentExplicitInterfaceImplementations "
    "DocumentSealedProtected";
constexpr auto SdkNames = "SdkDocVersion SdkDocLanguage DocumentInheritedAttributes IncludeDefaultThreadSafety "
                          "StaticMembersDefaultToSafe InstanceMembersDefaultToSafe CleanIntermediates";
constexpr auto TexNames = "TextFileFullName TexFileBaseName LatexCompiler TexFileFullPath";
constexpr auto MsdnPagesNames =
    "OutputTarget SdkLinksOnWeb IncludeFavorites RootPageTOCName RootPageFileName RootPageContainsNamespaces "
    "BinaryTOC HeaderHtml FooterHtml FilesToInclude AdditionalContentResourceDirectory "
    "ExtensibilityStylesheet LangID";

QStringList Names(const QStringList& runs) {
    return runs.join(' ').split(' ');
}

} // namespace

const std::vector<TNDocDocumenter>& NDocDocumenters() {
    using enum TOxNDocAction::TDocumenter;
    static const std::vector<TNDocDocumenter> documenters = {
        {docHtmlHelp2, "HTML Help 2", "HtmlHelp2", &TOxNDocAction::HtmlHelp2Props,
         Names({"CharacterSet LangID DeleteCHM AugmentXmlDataIslands RegisterTitleWithNamespace "
                "ParentCollectionNamespace RegisterTitleAsCollection",
                HtmlHelpNames, CommonNames}),
         TOxNDocOptions::NDoc12},
        {docJavaDoc, "JavaDoc", "JavaDoc", &TOxNDocAction::JavaDocProps,
         Names({HtmlHelpNames, CommonNames, InheritanceNames, "FeedbackEmailAddress Preliminary", SdkNames})},
        {docLaTeX, "LaTeX", "LaTeX", &TOxNDocAction::LaTeXProps,
         Names({"Title OutputDirectory", CommonNames, TexNames, InheritanceNames,
                "AssemblyVersionInfo FeedbackEmailAddress Preliminary", SdkNames})},
        {docLinearHtml, "LinearHtml", "LinearHtml", &TOxNDocAction::LinearHtmlProps,
         Names({"IncludeTypeMemberDetails OutputDirectory MethodParametersInTable TypeIncludeRegexp "
                "NamespaceExcludeRegexp Title IncludeHierarchy SortTOCByNamespace HeaderHtml FooterHtml FilesToInclude",
                CommonNames, "DocumentExplicitInterfaceImplementations DocumentSealedProtected AssemblyVersionInfo",
                SdkNames})},
        {docMSDN, "MSDN", "MSDN", &TOxNDocAction::MSDNProps,
         Names({"OutputDirectory", TexNames, CommonNames, "HtmlHelpName Title ShowVisualBasic", MsdnPagesNames,
                InheritanceNames, "AssemblyVersionInfo FeedbackEmailAddress Preliminary", SdkNames})},
        {docMSDN2003, "MSDN 2003", "MSDN_2003", &TOxNDocAction::MSDN2003Props,
         Names(
             {"OutputDirectory HtmlHelpName Title", MsdnPagesNames, MissingNames,
              "DocumentInheritedMembers DocumentInheritedFrameworkMembers DocumentExplicitInterfaceImplementations "
              "DocumentInternals DocumentProtected DocumentSealedProtected DocumentPrivates "
              "DocumentProtectedInternalAsProtected DocumentEmptyNamespaces SkipNamespacesWithoutSummaries "
              "EditorBrowsableFilter AssemblyVersionInfo CopyrightText CopyrightHref FeedbackEmailAddress "
              "UseNamespaceDocSummaries AutoPropertyBackerSummaries AutoDocumentConstructors Preliminary SdkDocVersion "
              "SdkDocLanguage DocumentAttributes DocumentInheritedAttributes ShowTypeIdInAttributes "
              "DocumentedAttributes IncludeDefaultThreadSafety StaticMembersDefaultToSafe InstanceMembersDefaultToSafe "
              "UseNDocXmlFile CleanIntermediates"}),
         TOxNDocOptions::NDoc13},
        {docXML, "XML", "XML", &TOxNDocAction::XMLProps,
         Names({"OutputFile", CommonNames, InheritanceNames, "AssemblyVersionInfo FeedbackEmailAddress Preliminary",
                SdkNames})},
        {docVSDotNet2003, "VS.NET 2003", "VS.NET_2003", &TOxNDocAction::VSDotNet2003Props,
         Names(
             {"OutputDirectory HtmlHelpName Title IncludeHierarchy RegisterTitleWithNamespace CollectionNamespace "
              "RegisterTitleAsCollection GenerateCollectionFiles PlugInNamespace CollectionTOCStyle "
              "LinkToSdkDocVersion CharacterSet LangID BuildSeparateIndexFile DocSetList Version CreateFullTextIndex "
              "IncludeDefaultStopWordList UseHelpNamespaceMappingFile HeaderHtml FooterHtml OmitSyntaxSection "
              "IntroductionPage AboutPageInfo EmptyIndexTermPage NavFailPage AboutPageIconPage "
              "AdditionalContentResourceDirectory ExtensibilityStylesheet",
              MissingNames,
              "DocumentExplicitInterfaceImplementations DocumentInternals DocumentProtected DocumentSealedProtected "
              "DocumentPrivates DocumentProtectedInternalAsProtected DocumentEmptyNamespaces "
              "SkipNamespacesWithoutSummaries EditorBrowsableFilter IncludeAssemblyVersion CopyrightText CopyrightHref "
              "ReferencesPath FeedbackEmailAddress UseNamespaceDocSummaries AutoPropertyBackerSummaries "
              "AutoDocumentConstructors GetExternalSummaries Preliminary UseNDocXmlFile CleanIntermediates "
              "DocumentAttributes ShowTypeIdInAttributes DocumentedAttributes InheritPlatformSupport DefaultOSSupport "
              "SupportCompactFrameworkByDefault SupportMONOFrameworkByDefault AdditionalFrameworkList AdditionalOSList "
              "AssemblyVersionInfo DocumentInheritedAttributes DocumentInheritedFrameworkMembers "
              "DocumentInheritedMembers IncludeDefaultThreadSafety InstanceMembersDefaultToSafe SdkDocLanguage "
              "SdkDocVersion StaticMembersDefaultToSafe"}),
         TOxNDocOptions::NDoc13},
    };
    return documenters;
}

const TNDocDocumenter* FindNDocDocumenter(TOxNDocAction::TDocumenter id) {
    const auto found = std::ranges::find(NDocDocumenters(), id, &TNDocDocumenter::Id);
    return found == NDocDocumenters().end() ? nullptr : &*found;
}

} // namespace Ox
