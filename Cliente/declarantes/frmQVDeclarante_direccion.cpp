// The address pickers of the declarant editor: street type, province and
// municipality, each by a code box, a list button and a pick list.

#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include "Cliente/declarantes/cQVDeclarante.h"
#include "Cliente/declarantes/campos_declarante.h"
#include "Cliente/declarantes/frmQVDeclarante.h"
#include "Cliente/declarantes/municipio_declarante.h"
#include "Cliente/shell/formularios/enlazador_campos.h"
#include "Cliente/shell/formularios/filtros_teclado.h"
#include "Cliente/shell/formularios/listas_referencia.h"
#include "Cliente/shell/formularios/vista_lista.h"
#include "Cliente/shell/mensajes/errores.h"

namespace {

// A list item's code: its key without the leading "c".
int Codigo(const QTreeWidgetItem* elemento) { return GeneralQV::Clave(elemento).mid(1).toInt(); }

}  // namespace

// Selects the row that matches the code box before giving the list the focus, so that the user
// starts from the present code. The button's pixel position goes in multiplied by 15, the twips in
// a pixel at 96 dots per inch: x 40 goes in as 600.
void frmQVDeclarante::MostrarLista(QTreeWidget* lista, QToolButton* boton, QLineEdit* codigo) {
    GeneralQV::ActivarLista(lista, boton->x() * 15, boton->y() * 15);
    lista->raise();
    int fila = 0;
    const QString texto = codigo->text();
    if (!texto.isEmpty()) {
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* elemento = lista->topLevelItem(i);
            // A street type's key is the code itself. The other two lists have keys of "c" and a
            // number without leading zeros, so the box's "08" becomes "8" and matches "c8".
            const bool igual = lista == lsvSiglas_ ? GeneralQV::Clave(elemento) == texto
                                                   : GeneralQV::Clave(elemento).mid(1) == QString::number(texto.toInt());
            if (igual) {
                fila = i;
                break;
            }
        }
    }
    // Rows are counted from 1 here and from 0 in the loop. An empty box or an unknown code leaves
    // fila at 0, which selects the first row.
    if (lista->topLevelItemCount() > 0) GeneralQV::SeleccionarElemento(lista, fila + 1);
    lista->setFocus();
}

// Without an item the boxes stay as they are, but the focus still moves on and the list closes.
// conIntro matters for the street type alone: Enter leads to txtViaPub_, any other choice to
// txtNumero_.
void frmQVDeclarante::Elegir(QTreeWidget* lista, QTreeWidgetItem* elemento, bool conIntro) {
    cQVDeclarante& d = gDeclarante();
    bool cambio = false;
    QWidget* siguiente = nullptr;
    if (lista == lsvProvin_) {
        cambio = elemento && Codigo(elemento) != d.Provin;
        if (cambio) {
            txtNombreProv_->setText(elemento->text(0).toUpper());
            txtProvin_->setText(DosCifras(Codigo(elemento)));
            // Comes after txtProvin_ has its new text, because HabilitarMunicipio reads the
            // province from that box.
            GeneralQV::HabilitarMunicipio(this);
        }
        siguiente = txtCPost_;
    } else if (lista == lsvMunicipios_) {
        cambio = elemento && Codigo(elemento) != d.CMuni;
        if (cambio) {
            txtNombreMunicipio_->setText(elemento->text(0).toUpper());
            txtMuni_->setText(DosCifras(Codigo(elemento)));
        }
        siguiente = txtTelPre_;
    } else {
        cambio = elemento && GeneralQV::Clave(elemento) != d.Siglas;
        if (cambio) {
            txtSiglas_->setText(GeneralQV::Clave(elemento));
            txtNomVia_->setText(elemento->text(0).toUpper());
        }
        siguiente = conIntro ? txtViaPub_ : txtNumero_;
    }
    // Runs once the code and the name are both written, so the check meets the pair complete.
    if (cambio) GeneralQV::ComprobarModificaciones(GeneralQV::EntidadDeclarante, this);
    // The focus moves on before the list goes, so that no code box is left
    // (and looked up) on the way.
    siguiente->setFocus();
    lista->setVisible(false);
}

// True means that the key is used up here and must not reach the list.
bool frmQVDeclarante::TeclaEnLista(QTreeWidget* lista, int tecla, const QString& texto) {
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        GeneralQV::EjecutarProtegido("frmQVDeclarante", "frmQVDeclarante.lsv_KeyPress",
                                     [&] { Elegir(lista, lista->currentItem(), true); });
        return true;
    }
    if (tecla == Qt::Key_Escape) {
        (lista == lsvProvin_ ? txtProvin_ : lista == lsvMunicipios_ ? txtMuni_ : txtSiglas_)->setFocus();
        // Hidden after the code box has the focus, and without a call to Elegir: Escape changes no
        // box.
        lista->setVisible(false);
        return true;
    }
    // Typed characters search the list as the boxes take them; others are dropped.
    if (!texto.isEmpty() && texto.at(0).isPrint()) return GeneralQV::CaracterAceptable(texto.at(0).unicode()) == 0;
    // Keys without printable text, such as the arrows, are left to the list.
    return false;
}

// Looks up the code just typed. A known one fills the name box and goes into the declarant; an
// unknown one blanks the name and opens the pick list, and the declarant keeps its former code.
void frmQVDeclarante::SalirDeCodigo(QLineEdit* codigo) {
    if (bCancelando_ || !isVisible()) return;
    cQVDeclarante& d = gDeclarante();
    if (codigo == txtSiglas_) {
        txtNomVia_->setText(GeneralQV::ExisteValorLista(lsvSiglas_, txtSiglas_->text()).toUpper());
        if (!txtNomVia_->text().trimmed().isEmpty())
            d.Siglas = txtSiglas_->text();
        else
            MostrarLista(lsvSiglas_, picSiglas_, txtSiglas_);
        return;
    }
    const bool provincia = codigo == txtProvin_;
    QTreeWidget* lista = provincia ? lsvProvin_ : lsvMunicipios_;
    QLineEdit* nombre = provincia ? txtNombreProv_ : txtNombreMunicipio_;
    // The number drops the leading zero to form the key: "08" gives "c8". An empty box counts as 0
    // and gives "c0".
    nombre->setText(
        GeneralQV::ExisteValorLista(lista, QStringLiteral("c") + QString::number(codigo->text().toInt())).toUpper());
    if (!nombre->text().trimmed().isEmpty()) {
        (provincia ? d.Provin : d.CMuni) = static_cast<std::int16_t>(codigo->text().toInt());
        return;
    }
    MostrarLista(lista, provincia ? picProvin_ : picMuni_, codigo);
    // A box left at "00" is emptied; another unknown code stays as it was typed.
    if (codigo->text() == QLatin1String("00")) codigo->clear();
}
