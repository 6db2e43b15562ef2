/*
 * Turns the bytes of a form into a single tree of elements with nothing left to substitute.
 * `readRoot` parses one file and checks the name of its root; `Resolver` then copies the tree from
 * the top down and fills in texts and attributes before it acts on an `<include>`, whose block
 * goes the same way and is spliced in among the siblings. Depth, number of elements and length of
 * replaced texts are limited on the way. Files of pictures stay mere names here.
 */
#include "platform/report/form_source.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace quendo {
namespace {

// Blocks that include each other many times over could otherwise grow without bounds.
constexpr int maxDepth = 32;
constexpr int maxElements = 20'000;
constexpr int maxReplacedLength = 2'000;

using Parameters = QMap<QString, QString>;

// Starts with `xml` on a start tag and returns with it on the matching end tag. A child thus
// consumes its own end, and the next one seen here closes this element. On malformed input the
// loop stops early and a partial element is returned, which `readRoot` discards.
FormElement readElement(QXmlStreamReader &xml, const QString &path, int depth)
{
    FormElement element{.name = xml.name().toString(), .place = {path, xml.lineNumber()}};
    if (depth > maxDepth)
        throw formFault(element.place, "Prvky jsou vnořeny příliš hluboko.");
    for (const QXmlStreamAttribute &attribute : xml.attributes())
        element.attributes.insert(attribute.name().toString(), attribute.value().toString());
    while (!xml.atEnd() && xml.readNext() != QXmlStreamReader::EndElement) {
        if (xml.isStartElement())
            element.children.push_back(readElement(xml, path, depth + 1));
        else if (xml.isCharacters())
            element.text += xml.text();
    }
    return element;
}

FormElement readRoot(const FormFile &file, const QString &rootName)
{
    QXmlStreamReader xml(file.content);
    FormElement root;
    while (!xml.atEnd()) {
        xml.readNext();
        // The raised error ends the loop and becomes a fault below, so a form cannot declare
        // entities.
        if (xml.isDTD())
            xml.raiseError("DOCTYPE");
        else if (xml.isStartElement())
            root = readElement(xml, file.path, 0);
    }
    // Comes before the check of the name, because after an error the root may be empty or
    // incomplete.
    if (xml.hasError())
        throw formFault({file.path, xml.lineNumber()}, "Soubor není platná sestava: " + xml.errorString());
    if (root.name != rootName)
        throw formFault(root.place, QString("Soubor musí začínat prvkem <%1>.").arg(rootName));
    return root;
}

// Copies what lies between the matches and puts the replacement in place of each. With x = 5, "a
// $x b" becomes "a 5 b". Inserted text is not searched again in the same pass.
QString replaced(const QString &text, const QRegularExpression &pattern, const Place &place,
                 const std::function<QString(const QRegularExpressionMatch &)> &replacement)
{
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text)) {
        result += text.sliced(done, match.capturedStart() - done) + replacement(match);
        done = match.capturedEnd();
        // Measured at a match, so a text without one may have any length, as the Base64 of a
        // picture does.
        if (result.size() > maxReplacedLength)
            throw formFault(place, "Text je příliš dlouhý.");
    }
    return result + text.sliced(done);
}

class Resolver
{
public:
    explicit Resolver(const FileFinder &find)
        : m_find(find)
    {}

    FormElement resolve(const FormFile &file)
    {
        FormElement root = readRoot(file, "report");
        // Taken out, since the reader knows no such attribute and would reject it.
        m_language = root.attributes.take("language");
        if (!QStringList{"", "cz", "gb"}.contains(m_language))
            throw formFault(root.place, "Jazyk sestavy musí být cz nebo gb.");
        m_openFiles = {file.path};
        root.children = resolvedChildren(root, {}, 0);
        return root;
    }

private:
    std::vector<FormElement> resolvedChildren(const FormElement &parent, const Parameters &parameters,
                                              int depth)
    {
        std::vector<FormElement> children;
        for (const FormElement &source : parent.children) {
            // The count runs through the whole form and a block counts anew at each inclusion: 100
            // elements included five times make 500, plus the five `<include>` elements.
            if (++m_elementCount > maxElements || depth > maxDepth)
                throw formFault(source.place, "Sestava je příliš rozsáhlá.");
            FormElement child{.name = source.name,
                              .attributes = source.attributes,
                              .text = resolvedText(source.text, parameters, source.place),
                              .children = resolvedChildren(source, parameters, depth + 1),
                              .place = source.place};
            for (QString &value : child.attributes)
                value = resolvedText(value, parameters, source.place);
            // Its attributes are resolved by now, so a block can pass its own parameters on to
            // another.
            if (child.name == u"include")
                std::ranges::move(included(child, depth + 1), std::back_inserter(children));
            else
                children.push_back(std::move(child));
        }
        return children;
    }

    std::vector<FormElement> included(const FormElement &include, int depth)
    {
        const FormFile file = fileNamedBy(include, m_find);
        if (m_openFiles.contains(file.path))
            throw formFault(include.place,
                            QString("Soubor %1 vkládá sám sebe.").arg(include.attributes["file"]));
        const FormElement block = readRoot(file, "block");
        Parameters parameters = block.attributes;
        // The block's attributes are defaults that the `<include>` overrides: 50 in the block and
        // 70 in the include give 70. Parameters of an outer block do not reach in by themselves.
        parameters.insert(include.attributes);

        // Listed only while its block is being resolved, so a file may be included twice side by
        // side but not within itself. More than one entry also tells `resolvedText` that it is
        // inside a block.
        m_openFiles.append(file.path);
        auto children = resolvedChildren(block, parameters, depth);
        m_openFiles.removeLast();
        return children;
    }

    /// A form without a language and outside a block is taken literally, as the designer writes it.
    QString resolvedText(QString text, const Parameters &parameters, const Place &place) const
    {
        // Matches `$name` and `$(name)`, and `(?|` makes the name capture 1 in both. The brackets
        // allow a letter to follow directly, as in `$(width)mm`.
        static const QRegularExpression parameter(R"(\$(?|([A-Za-z]+)|\(([A-Za-z]+)\)))");
        static const QRegularExpression wordings(R"(\[([^\[\]|]*)\|([^\[\]|]*)\])");
        // Parameters go first, so that a value may itself contain a pair of wordings.
        if (m_openFiles.size() > 1 && text.contains(u'$')) {
            text = replaced(text, parameter, place, [&](const QRegularExpressionMatch &match) {
                if (!parameters.contains(match.captured(1)))
                    throw formFault(place, QString("Parametr %1 není zadán.").arg(match.captured()));
                return parameters[match.captured(1)];
            });
        }
        if (m_language.isEmpty() || !text.contains(u'['))
            return text;
        // "[Strana|Page]" gives "Strana" for cz and "Page" for gb. Brackets without a bar do not
        // match and stay.
        return replaced(text, wordings, place, [this](const QRegularExpressionMatch &match) {
            return match.captured(m_language == u"cz" ? 1 : 2);
        });
    }

    const FileFinder &m_find;
    QString m_language;
    QStringList m_openFiles;
    int m_elementCount = 0;
};

} // namespace

FormElement resolvedSource(const FormFile &file, const FileFinder &find)
{
    return Resolver(find).resolve(file);
}

// An empty `find` counts as finding nothing. It is told the file in which the element was written,
// which for an element of a block is the block's own.
FormFile fileNamedBy(const FormElement &element, const FileFinder &find)
{
    const QString name = element.attributes["file"];
    if (const auto file = find ? find(name, element.place.file) : std::nullopt)
        return *file;
    throw formFault(element.place, QString("Vkládaný soubor „%1“ neexistuje.").arg(name));
}

} // namespace quendo
