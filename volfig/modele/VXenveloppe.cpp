#include "volfig/modele/VXenveloppe.h"

#include <cmath>

namespace volfig {

namespace {

constexpr double tolerance = 1e-6;
// More points than a record holds (the gatherings refuse them first).
constexpr TnumeroPhrase tropDeSommets = 493;
// Points so nearly coplanar that two faces found within the tolerance
// disagree (an edge would get a third face, or keep one): refused as
// coplanar rather than handed on as a broken solid.
constexpr TnumeroPhrase incoherent = erreurEnveloppe::coplanaires;

// The smallest member of a set; 0 when it is empty.
int plusPetit(const TensembleSommets& e) {
    for (int k = 1; k <= nombreMaxSommetsSolide; ++k)
        if (e.test(k)) return k;
    return 0;
}

// Plane of unit normal n through point p.
Tplan planPar(const Tvecteur& n, const Tvecteur& p) { return {n.x, n.y, n.z, -produitScalaire(n, p)}; }

// The state of one hull run over a record.
class Enveloppe {
public:
    explicit Enveloppe(TsolidePolyedre& s) : s_(s) {}

    TnumeroPhrase premiereFace();
    TnumeroPhrase explorePourtourFace(int a);
    TnumeroPhrase pointsInterieurs();
    void retireEcartes();
    bool facesConvexes(int premiere, int derniere) const;

private:
    bool imposePolyedre() const { return s_.sommetsImposes != 0 && s_.polygone == 0; }
    const Tvecteur& P(int k) const { return s_.sommets[k]; }
    bool confondus(int a, int b) const { return norme(P(a) - P(b)) < tolerance; }

    void ajouteArete(int v, int w, int f);
    bool completeArete(int v, int w, int f);
    TnumeroPhrase parcourtFace(int a);
    TnumeroPhrase faceAuDelaArete(int v, int w, int parente, int position);
    TnumeroPhrase planCandidat(int face, int v, int w, int i, int& suivant);
    TnumeroPhrase ecarteSurArete(int k, int bout1, int bout2);

    TsolidePolyedre& s_;
};

void Enveloppe::ajouteArete(int v, int w, int f) {
    TareteSolide& arete = s_.aretes[++s_.nombreAretes];
    arete.grand = static_cast<std::uint8_t>(std::max(v, w));
    arete.petit = static_cast<std::uint8_t>(std::min(v, w));
    arete.premiereFace = arete.secondeFace = static_cast<std::uint8_t>(f);
    arete.visible = s_.polygone;
    s_.adjacents[v].set(w);
    s_.adjacents[w].set(v);
}

bool Enveloppe::completeArete(int v, int w, int f) {
    const int grand = std::max(v, w), petit = std::min(v, w);
    for (int k = 1; k <= s_.nombreAretes; ++k) {
        TareteSolide& arete = s_.aretes[k];
        if (arete.grand == grand && arete.petit == petit) {
            // A third face on an edge: points within the tolerance of two
            // nearly equal planes made both faces.
            if (arete.secondeFace != arete.premiereFace) return false;
            arete.secondeFace = static_cast<std::uint8_t>(f);
            s_.pairesFaces[v].set(w);
            s_.pairesFaces[w].set(v);
            return true;
        }
    }
    return false;
}

// A point found on an edge being made: dropped, or the error of an imposed
// polyhedron naming it and the edge's ends.
TnumeroPhrase Enveloppe::ecarteSurArete(int k, int bout1, int bout2) {
    if (imposePolyedre()) {
        // A point equal to an end is a duplicate, named as such.
        for (int bout : {bout1, bout2})
            if (confondus(k, bout)) {
                s_.fautifs = {static_cast<std::uint8_t>(std::min(k, bout)),
                              static_cast<std::uint8_t>(std::max(k, bout)), 0};
                return erreurEnveloppe::confondus;
            }
        s_.fautifs = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(bout1),
                      static_cast<std::uint8_t>(bout2)};
        return erreurEnveloppe::surArete;
    }
    s_.ecartes.set(k);
    s_.candidats.reset(k);
    return 0;
}

TnumeroPhrase Enveloppe::premiereFace() {
    const int n = s_.nombreSommets;
    s_.ecartes.reset();
    s_.nombreAretes = 0;
    s_.nombreFaces = 0;
    TfacePolyedre& face1 = s_.faces[1];
    face1.differee = 0;
    face1.faceParente = 0;
    face1.positionDansParente = 0;
    for (int v = 1; v <= n; ++v) {
        s_.adjacents[v].reset();
        s_.pairesFaces[v].reset();
        s_.pairesFaces[v].set(v);
    }

    // A supporting plane through three points of the list.
    bool trouve = false, auDessus = false;
    for (int g = 1; g <= n && !trouve; ++g) {
        if (s_.ecartes.test(g)) continue;
        for (int d = g + 1; d <= n && !trouve; ++d) {
            if (s_.ecartes.test(d)) continue;
            if (confondus(g, d)) {
                if (imposePolyedre()) {
                    s_.fautifs = {static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(d), 0};
                    return erreurEnveloppe::confondus;
                }
                s_.ecartes.set(d);
                continue;
            }
            for (int i = d + 1; i <= n && !trouve; ++i) {
                if (s_.ecartes.test(i)) continue;
                Tvecteur nrm = produitVectoriel(P(d) - P(g), P(i) - P(g));
                if (norme(nrm) < tolerance) continue;
                normalise(nrm);
                face1.plan = planPar(nrm, P(g));
                s_.exclus = s_.ecartes;
                s_.candidats.reset();
                for (int k : {g, d, i}) {
                    s_.exclus.set(k);
                    s_.candidats.set(k);
                }
                bool dessus = false, dessous = false;
                for (int k = 1; k <= n && !(dessus && dessous); ++k) {
                    if (s_.exclus.test(k)) continue;
                    const double val = valeurPlan(face1.plan, P(k));
                    if (val > tolerance) dessus = true;
                    else if (val < -tolerance) dessous = true;
                    else s_.candidats.set(k);
                }
                if (s_.polygone != 0) {
                    if (dessus || dessous) return erreurEnveloppe::nonCoplanaires;
                } else if (!dessus && !dessous) {
                    return erreurEnveloppe::coplanaires;
                }
                if (!(dessus && dessous)) {
                    trouve = true;
                    auDessus = dessus;
                }
            }
        }
    }
    if (!trouve) return erreurEnveloppe::alignes;
    if (auDessus) face1.plan = {-face1.plan.a, -face1.plan.b, -face1.plan.c, -face1.plan.d};
    const Tvecteur n1 = normaleDePlan(face1.plan);

    // The first edge: two candidates with every other candidate on one side.
    int g = 0, d = 0;
    bool candidatsAuDessus = false;
    for (int a = 1; a <= n && d == 0; ++a) {
        if (!s_.candidats.test(a)) continue;
        for (int b = a + 1; b <= n && d == 0; ++b) {
            if (!s_.candidats.test(b) || !s_.candidats.test(a)) continue;
            if (confondus(a, b)) {
                if (imposePolyedre()) {
                    s_.fautifs = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), 0};
                    return erreurEnveloppe::confondus;
                }
                s_.ecartes.set(b);
                s_.candidats.reset(b);
                continue;
            }
            Tvecteur m = produitVectoriel(P(b) - P(a), n1);
            normalise(m);
            const Tplan ligne = planPar(m, P(a));
            bool dessus = false, dessous = false;
            s_.surArete.reset();
            for (int k = 1; k <= n; ++k) {
                if (!s_.candidats.test(k) || k == a || k == b) continue;
                const double val = valeurPlan(ligne, P(k));
                if (val > tolerance) dessus = true;
                else if (val < -tolerance) dessous = true;
                else s_.surArete.set(k);
            }
            if (!(dessus && dessous)) {
                g = a;
                d = b;
                candidatsAuDessus = dessus;
            }
        }
    }
    if (d == 0) return erreurEnveloppe::alignes;

    // Points on that line: keep its two extreme ones.
    for (int k = 1; k <= n; ++k) {
        if (!s_.surArete.test(k)) continue;
        const Tvecteur e = P(d) - P(g);
        const bool apresG = produitScalaire(P(k) - P(g), e) >= 0;
        const bool avantD = produitScalaire(P(d) - P(k), e) >= 0;
        int ecarte = k;
        if (apresG && !avantD) {
            ecarte = d;
            d = k;
        } else if (!apresG) {
            ecarte = g;
            g = k;
        }
        if (const TnumeroPhrase err = ecarteSurArete(ecarte, g, d)) return err;
    }
    s_.surArete.reset();
    // Every candidate lay on the line (within the tolerance): no face.
    TensembleSommets autres = s_.candidats;
    autres.reset(g);
    autres.reset(d);
    if (autres.none()) return erreurEnveloppe::alignes;

    // Faces are walked counter-clockwise seen from outside: the face lies to
    // the left of g -> d.
    if (candidatsAuDessus) std::swap(g, d);
    face1.sommets[0] = static_cast<std::uint8_t>(g);
    face1.sommets[1] = static_cast<std::uint8_t>(d);
    s_.nombreFaces = 1;
    if (const TnumeroPhrase e = parcourtFace(1)) return e;
    if (s_.polygone != 0) {
        // The polygon's counterpart of the polyhedron's incoherence: points
        // so nearly collinear that the walk folded back.
        if (!facesConvexes(1, 1)) return erreurEnveloppe::alignes;
        retireEcartes();
    }
    return 0;
}

TnumeroPhrase Enveloppe::parcourtFace(int a) {
    TfacePolyedre& face = s_.faces[a];
    const Tvecteur nf = normaleDePlan(face.plan);
    int r = face.sommets[0], sv = face.sommets[1];
    const int premier = r;
    int compte = 1;
    if (a == 1) {
        if (s_.nombreAretes >= nombreMaxAretesSolide) return erreurEnveloppe::tropDAretes;
        ajouteArete(r, sv, 1);
    } else if (!completeArete(r, sv, a)) {
        return incoherent;
    }
    for (;;) {
        s_.candidats.reset(sv);
        TensembleSommets c = s_.candidats;
        c.reset(r);
        if (c.none()) return erreurEnveloppe::alignes;  // nothing left to close the face
        int p = plusPetit(s_.adjacents[sv] & c);
        s_.surArete.reset();
        if (p != 0) {
            if (!completeArete(sv, p, a)) return incoherent;
        } else {
            // Wrap: the candidate with every other one to its left. Points
            // equal to sv give no direction: they lie on the edge.
            for (int k = 1; k <= nombreMaxSommetsSolide && p == 0; ++k) {
                if (!c.test(k)) continue;
                if (confondus(k, sv)) s_.surArete.set(k);
                else p = k;
            }
            if (p == 0) return erreurEnveloppe::alignes;
            Tvecteur e = P(p) - P(sv);
            auto ligneVers = [&](const Tvecteur& dir) {
                Tvecteur m = produitVectoriel(dir, nf);
                normalise(m);
                return planPar(m, P(sv));
            };
            Tplan ligne = ligneVers(e);
            for (int k = p + 1; k <= nombreMaxSommetsSolide; ++k) {
                if (!c.test(k) || s_.surArete.test(k)) continue;
                const double val = valeurPlan(ligne, P(k));
                if (val > tolerance) {
                    // A point to the right: it becomes p, and the points
                    // found on the old line are not on the new one.
                    p = k;
                    e = P(p) - P(sv);
                    ligne = ligneVers(e);
                    s_.surArete.reset();
                    for (int j = 1; j < k; ++j)
                        if (c.test(j) && confondus(j, sv)) s_.surArete.set(j);
                } else if (val >= -tolerance) {
                    if (norme(P(k) - P(sv)) <= norme(e)) {
                        s_.surArete.set(k);
                    } else {
                        s_.surArete.set(p);
                        p = k;
                        e = P(p) - P(sv);
                    }
                }
            }
            if (s_.nombreAretes >= nombreMaxAretesSolide) return erreurEnveloppe::tropDAretes;
            ajouteArete(sv, p, a);
        }
        if (++compte > nombreMaxSommetsFace) return erreurEnveloppe::faceTropGrande;
        face.sommets[compte] = static_cast<std::uint8_t>(p);
        r = sv;
        sv = p;
        for (int k = 1; k <= nombreMaxSommetsSolide; ++k)
            if (s_.surArete.test(k) && k != premier)
                if (const TnumeroPhrase err = ecarteSurArete(k, r, sv)) return err;
        if (p == premier) break;
    }
    face.nombreSommets = static_cast<std::uint8_t>(compte);

    for (int k = 1; k <= compte; ++k) s_.pairesFaces[face.sommets[k - 1]].set(face.sommets[k]);
    for (int i = 0; i < compte; ++i)
        for (int j = i + 2; j < compte; ++j) {
            if (i == 0 && j == compte - 1) continue;  // consecutive through the closing pair
            s_.pairesFaces[face.sommets[i]].set(face.sommets[j]);
            s_.pairesFaces[face.sommets[j]].set(face.sommets[i]);
        }
    s_.candidats.reset(premier);
    // Candidates left lie inside the face.
    if (const int dedans = plusPetit(s_.candidats)) {
        if (s_.sommetsImposes != 0) {
            s_.fautifs = {static_cast<std::uint8_t>(dedans), static_cast<std::uint8_t>(a), 0};
            return s_.polygone != 0 ? erreurEnveloppe::dansPolygone : erreurEnveloppe::dansFace;
        }
        s_.ecartes |= s_.candidats;
        s_.candidats.reset();
    }
    return 0;
}

TnumeroPhrase Enveloppe::explorePourtourFace(int a) {
    TfacePolyedre& face = s_.faces[a];
    s_.exclus = s_.ecartes;
    for (int k = 0; k < face.nombreSommets; ++k) s_.exclus.set(face.sommets[k]);
    for (int k = 1; k <= face.nombreSommets; ++k) {
        const int w = face.sommets[k - 1], v = face.sommets[k];
        if (!s_.pairesFaces[v].test(w))
            if (const TnumeroPhrase e = faceAuDelaArete(v, w, a, k)) return e;
    }
    return 0;
}

TnumeroPhrase Enveloppe::faceAuDelaArete(int v, int w, int parente, int position) {
    if (s_.nombreFaces >= nombreMaxFacesSolide) return erreurEnveloppe::tropDeFaces;
    const int nouvelle = ++s_.nombreFaces;
    TfacePolyedre& face = s_.faces[nouvelle];
    face = {};
    face.faceParente = static_cast<std::uint8_t>(parente);
    face.positionDansParente = static_cast<std::uint8_t>(position);
    face.sommets[0] = static_cast<std::uint8_t>(v);
    face.sommets[1] = static_cast<std::uint8_t>(w);
    // Points dropped by the faces found since the exploration began are not
    // eligible either.
    s_.exclus |= s_.ecartes;
    TensembleSommets eligibles = ~s_.exclus;
    eligibles.reset(0);
    for (int k = s_.nombreSommets + 1; k < 256; ++k) eligibles.reset(k);
    int i = plusPetit(eligibles);
    if (i == 0) return erreurEnveloppe::coplanaires;
    for (;;) {
        int suivant = 0;
        if (const TnumeroPhrase e = planCandidat(nouvelle, v, w, i, suivant)) return e;
        if (suivant == 0) return 0;
        i = suivant;
    }
}

// The plane through the edge (v, w) and candidate i: the next candidate
// when a point lies beyond it, else the face, walked.
TnumeroPhrase Enveloppe::planCandidat(int face, int v, int w, int i, int& suivant) {
    Tvecteur nrm = produitVectoriel(P(w) - P(v), P(i) - P(v));
    // A candidate on the edge's line spans no plane (a point the walks left
    // within the tolerance of the edge but off its face).
    if (!normaliseSiPossible(nrm)) return erreurEnveloppe::alignes;
    TfacePolyedre& f = s_.faces[face];
    f.plan = planPar(nrm, P(v));
    s_.candidats.reset();
    for (int k : {v, w, i}) s_.candidats.set(k);
    for (int k = i + 1; k <= s_.nombreSommets; ++k) {
        if (s_.exclus.test(k)) continue;
        const double val = valeurPlan(f.plan, P(k));
        if (val > tolerance) {
            suivant = k;
            return 0;
        }
        if (val >= -tolerance) s_.candidats.set(k);
    }
    suivant = 0;
    return parcourtFace(face);
}

TnumeroPhrase Enveloppe::pointsInterieurs() {
    for (int k = 1; k <= s_.nombreSommets; ++k) {
        if (s_.ecartes.test(k) || s_.adjacents[k].any()) continue;
        if (s_.sommetsImposes != 0) {
            s_.fautifs = {static_cast<std::uint8_t>(k), 0, 0};
            return erreurEnveloppe::dansPolyedre;
        }
        s_.ecartes.set(k);
    }
    return 0;
}

// The walks decide each point with the tolerance, one face at a time; with
// points within it of two nearly equal planes, two faces can overlap or a
// face fold back. Checked once at the end: every face flat and turning left
// and every point, dropped ones too, on or under every face plane, within
// three times the tolerance.
bool Enveloppe::facesConvexes(int premiere, int derniere) const {
    constexpr double marge = 3 * tolerance;
    for (int f = premiere; f <= derniere; ++f) {
        const TfacePolyedre& face = s_.faces[f];
        const int n = face.nombreSommets;
        if (n < 3) return false;
        const Tvecteur nf = normaleDePlan(face.plan);
        for (int k = 0; k < n; ++k) {
            const Tvecteur& a = P(face.sommets[k]);
            const Tvecteur& b = P(face.sommets[k + 1]);
            const Tvecteur& c = P(face.sommets[(k + 2) % n]);
            const Tvecteur ab = b - a;
            if (std::abs(valeurPlan(face.plan, a)) > marge) return false;
            if (produitScalaire(produitVectoriel(ab, c - b), nf) < -marge * norme(ab)) return false;
            // A polygon's points also lie inside each side.
            if (s_.polygone != 0) {
                const Tvecteur cote = produitVectoriel(ab, nf);
                for (int j = 1; j <= s_.nombreSommets; ++j)
                    if (produitScalaire(cote, P(j) - a) > marge * norme(ab)) return false;
            }
        }
        for (int k = 1; k <= s_.nombreSommets; ++k)
            if (valeurPlan(face.plan, P(k)) > marge) return false;
    }
    return true;
}

void Enveloppe::retireEcartes() {
    for (int k = s_.nombreSommets; k >= 1; --k) {
        if (!s_.ecartes.test(k)) continue;
        for (int j = k; j < s_.nombreSommets; ++j) s_.sommets[j] = s_.sommets[j + 1];
        --s_.nombreSommets;
        auto renumerote = [k](std::uint8_t& numero) {
            if (numero > k) --numero;
        };
        for (int a = 1; a <= s_.nombreAretes; ++a) {
            renumerote(s_.aretes[a].grand);
            renumerote(s_.aretes[a].petit);
        }
        for (int f = 1; f <= s_.nombreFaces; ++f)
            for (int j = 0; j <= s_.faces[f].nombreSommets; ++j) renumerote(s_.faces[f].sommets[j]);
    }
}

TnumeroPhrase hullPolyedre(TsolidePolyedre& s) {
    if (s.nombreSommets > nombreMaxSommetsSolide) return tropDeSommets;
    Enveloppe env(s);
    if (const TnumeroPhrase e = env.premiereFace()) return e;
    for (int i = 1; i <= s.nombreFaces; ++i) {
        const TfacePolyedre& face = s.faces[i];
        // Large faces (bases of prisms and pyramids) wait, so that the side
        // faces chain through one another and the bases end as leaves.
        if (i != 1 && 2 * face.nombreSommets >= s.nombreSommets && face.nombreSommets > 4) {
            s.faces[i].differee = 1;
            continue;
        }
        if (const TnumeroPhrase e = env.explorePourtourFace(i)) return e;
    }
    const int faces = s.nombreFaces;
    for (int j = 2; j <= faces; ++j)
        if (s.faces[j].differee != 0)
            if (const TnumeroPhrase e = env.explorePourtourFace(j)) return e;
    if (const TnumeroPhrase e = env.pointsInterieurs()) return e;
    if (!env.facesConvexes(1, s.nombreFaces)) return incoherent;
    env.retireEcartes();
    for (int a = 1; a <= s.nombreAretes; ++a)
        if (s.aretes[a].premiereFace == s.aretes[a].secondeFace) return incoherent;
    if (s.nombreSommets - s.nombreAretes + s.nombreFaces != 2) return incoherent;
    return 0;
}

TnumeroPhrase hullPolygone(TsolidePolyedre& s) {
    if (s.nombreSommets > nombreMaxSommetsSolide) return tropDeSommets;
    Enveloppe env(s);
    if (const TnumeroPhrase e = env.premiereFace()) return e;
    TfacePolyedre& face1 = s.faces[1];
    TfacePolyedre& face2 = s.faces[2];
    face2 = face1;
    face2.plan = {-face1.plan.a, -face1.plan.b, -face1.plan.c, -face1.plan.d};
    const int n = face1.nombreSommets;
    for (int k = 0; k <= n; ++k) face2.sommets[k] = face1.sommets[n - k];
    s.nombreFaces = 2;
    for (int a = 1; a <= s.nombreAretes; ++a) {
        s.aretes[a].secondeFace = 2;
        s.aretes[a].visible = 1;
    }
    const Tvecteur n1 = normaleDePlan(face1.plan);
    for (int k = 1; k <= n; ++k) {
        const Tvecteur& pa = s.sommets[face1.sommets[k - 1]];
        Tvecteur e = s.sommets[face1.sommets[k]] - pa;
        normalise(e);
        const Tvecteur m = produitVectoriel(e, n1);
        s.faces[k + 2].plan = planPar(m, pa);
    }
    return 0;
}

void termine(TnumeroPhrase resultat, std::uint8_t& indefini, TnumeroPhrase& erreur) {
    if (resultat == 0) return;
    indefini = 1;
    erreur = resultat;
}

}  // namespace

void enveloppeConvexe(TsolidePolyedre& s, std::uint8_t& indefini, TnumeroPhrase& erreur) {
    termine(hullPolyedre(s), indefini, erreur);
}

void enveloppePolygone(TsolidePolyedre& s, std::uint8_t& indefini, TnumeroPhrase& erreur) {
    termine(hullPolygone(s), indefini, erreur);
}

Tvecteur centreSommets(const TsolidePolyedre& s) {
    Tvecteur c;
    const int n = std::min<int>(s.nombreSommets, nombreMaxSommetsSolide);
    if (n == 0) return c;
    for (int k = 1; k <= n; ++k) {
        c.x += s.sommets[k].x;
        c.y += s.sommets[k].y;
        c.z += s.sommets[k].z;
    }
    return {c.x / n, c.y / n, c.z / n};
}

}  // namespace volfig
