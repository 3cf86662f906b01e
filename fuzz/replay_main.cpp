// Runs the fuzz target on given inputs without libFuzzer, with any compiler:
// each argument is a file or a folder of files. The default build runs it on
// the seeds as a test, so the target builds and its rules hold on them even
// where clang is missing.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho);

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    QStringList entradas;
    for (int i = 1; i < argc; ++i) {
        const QString caminho = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(caminho).isDir()) {
            for (const QFileInfo& f : QDir(caminho).entryInfoList(QDir::Files, QDir::Name))
                entradas << f.filePath();
        } else {
            entradas << caminho;
        }
    }
    if (entradas.isEmpty()) {
        std::fprintf(stderr, "nenhuma entrada para executar\n");
        return 2;
    }
    for (const QString& caminho : entradas) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "não foi possível ler %s\n", qPrintable(caminho));
            return 2;
        }
        const QByteArray dados = f.readAll();
        std::printf("%s (%lld bytes)\n", qPrintable(caminho), static_cast<long long>(dados.size()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(dados.constData()), size_t(dados.size()));
    }
    std::printf("%lld entradas executadas\n", static_cast<long long>(entradas.size()));
    return 0;
}
