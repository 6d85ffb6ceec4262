#include "Cliente/shell/formularios/columna_clave.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>

namespace {

// Three rows under a hidden key column and a shown one; the middle row made
// current by the program, as the windows do with setCurrentItem.
struct ListaConClave {
    explicit ListaConClave(bool conAyuda) {
        lista.setColumnCount(2);
        for (const char* permiso : {"BS0001", "BS0002", "BS0003"}) new QTreeWidgetItem(&lista, {"clave", permiso});
        if (conAyuda)
            GeneralQV::OcultarColumnaClave(&lista);
        else
            lista.setColumnHidden(0, true);
        lista.setCurrentItem(lista.topLevelItem(1));
        lista.show();
        lista.setFocus();
    }
    // The row highlighted and the current row, as one text when they agree.
    QString Resaltada() const {
        const QList<QTreeWidgetItem*> elegidas = lista.selectedItems();
        const QString resaltada = elegidas.size() == 1 ? elegidas[0]->text(1) : QStringLiteral("%1 filas").arg(elegidas.size());
        return resaltada == lista.currentItem()->text(1) ? resaltada : resaltada + " / " + lista.currentItem()->text(1);
    }
    QTreeWidget lista;
};

TEST(ColumnaClave, LasFlechasResaltanLaFilaQueHacenActual) {
    // Without it, the arrow keys highlight one row and make another current.
    ListaConClave sinAyuda(false);
    QTest::keyClick(&sinAyuda.lista, Qt::Key_Down);
    EXPECT_NE(sinAyuda.Resaltada(), "BS0003");

    for (const auto& [tecla, fila] : {std::pair{Qt::Key_Down, "BS0003"}, std::pair{Qt::Key_Up, "BS0001"}}) {
        ListaConClave conAyuda(true);
        EXPECT_TRUE(conAyuda.lista.isColumnHidden(0));
        QTest::keyClick(&conAyuda.lista, tecla);
        EXPECT_EQ(conAyuda.Resaltada(), fila);
        // Once more, from the cell the key left current.
        QTest::keyClick(&conAyuda.lista, tecla == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
        EXPECT_EQ(conAyuda.Resaltada(), "BS0002");
    }
}

}  // namespace
