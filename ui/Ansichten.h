#pragma once
// The views of the window models: one factory per model type, and the views
// made by them, owned here and destroyed last-made first.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

class TForm;
class TFensterView;

class TAnsichten : public QObject {
public:
    // With the factories of every window of the program.
    TAnsichten();
    ~TAnsichten() override;

    // einrichten: what the model needs from the GUI even while its view is not
    // made yet; vorher: windows (object names) whose views this one reads.
    template <class Modell, class Ansicht>
    void anmelden(std::function<void(Modell&)> einrichten = {}, QStringList vorher = {}) {
        TFabrik& f = m_fabriken[std::type_index(typeid(Modell))];
        f.machen = [](TForm& m) -> std::unique_ptr<TFensterView> {
            return std::make_unique<Ansicht>(static_cast<Modell&>(m));
        };
        if (einrichten)
            f.einrichten = [einrichten](TForm& m) { einrichten(static_cast<Modell&>(m)); };
        f.vorher = std::move(vorher);
    }
    // The view of a model whose type has a factory, made now; nullptr for the others.
    TFensterView* erzeugen(TForm& modell);
    // The view of a model whose type has a factory, made when it is first
    // needed (TForm::Ansicht): start-up makes only the views it shows.
    void bereitstellen(TForm& modell);
    // The view of the window with this object name, made now if it was left
    // for later; nullptr when there is no such window or it has no view.
    TFensterView* ansicht(const QString& name);
    // The object names of the windows that have or may get a view, in the order they came.
    QStringList namen() const;
    // Destroys every view, the last made first, while their models still live.
    void entfernen();

private:
    struct TFabrik {
        std::function<std::unique_ptr<TFensterView>(TForm&)> machen;
        std::function<void(TForm&)> einrichten;
        QStringList vorher;
    };
    const TFabrik* fabrik(const TForm& modell) const;
    void entfernen(TFensterView* ansicht);
    std::unordered_map<std::type_index, TFabrik> m_fabriken;
    std::vector<std::unique_ptr<TFensterView>> m_ansichten;
    // Models whose view may still be made, in the order they came.
    std::vector<QPointer<TForm>> m_modelle;
};
