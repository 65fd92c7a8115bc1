// Demo rows of the case-rate claim record: the ICD-10 code table with the codes' titles,
// the case-rate packages the entry window offers, and the insurer's admitting member types.
// Each table is filled only while no earlier step gave it rows.
#include "demo/Demo.h"
#include "demo/DemoPackages.h"

#include "platform/db/Money.h"

namespace {

// Guards each of the three fills in the step below. The answer is all or nothing for a table: a
// single row already there makes it false, and the whole list for that table is then skipped, with
// no merging or topping up. A code added to kIcd10 later therefore does not reach a database whose
// ICD table already holds rows. The test must run before the first add to the same table, since
// that add would change its answer.
bool isEmpty(db::Connection &c, const QString &table)
{
    // The table name is put into the SQL text because a name cannot be a bound parameter, so
    // callers should pass fixed names, as the step below does. LIMIT 1 lets the database stop at
    // the first row instead of counting a long table. The selected constant is not read; what
    // matters is whether a row came back. The last argument labels the query, for example "demo
    // check Benevant.tbMedICD10". The isEmpty called at the end is the result set's own method, so
    // this does not call itself.
    return c
        .query(QStringLiteral("SELECT 1 AS found FROM %1 LIMIT 1").arg(table), {},
               QStringLiteral("demo check ") + table)
        .isEmpty();
}

// Common ICD-10 codes with their titles, one "code|title" a line.
const char kIcd10[] = R"ICD(
A00.9|Cholera, unspecified
A01.0|Typhoid fever
A02.0|Salmonella enteritis
A02.1|Salmonella sepsis
A03.9|Shigellosis, unspecified
A04.9|Bacterial intestinal infection, unspecified
A05.9|Bacterial foodborne intoxication, unspecified
A06.0|Acute amoebic dysentery
A07.1|Giardiasis [lambliasis]
A08.0|Rotaviral enteritis
A08.4|Viral intestinal infection, unspecified
A09|Other gastroenteritis and colitis of infectious and unspecified origin
A09.0|Other and unspecified gastroenteritis and colitis of infectious origin
A09.9|Gastroenteritis and colitis of unspecified origin
A15.0|Tuberculosis of lung, confirmed by sputum microscopy with or without culture
A16.2|Tuberculosis of lung, without mention of bacteriological or histological confirmation
A16.9|Respiratory tuberculosis unspecified, without mention of bacteriological or histological confirmation
A17.0|Tuberculous meningitis
A18.0|Tuberculosis of bones and joints
A19.9|Miliary tuberculosis, unspecified
A27.0|Leptospirosis icterohaemorrhagica
A27.9|Leptospirosis, unspecified
A30.9|Leprosy, unspecified
A33|Tetanus neonatorum
A35|Other tetanus
A36.9|Diphtheria, unspecified
A37.9|Whooping cough, unspecified
A38|Scarlet fever
A39.0|Meningococcal meningitis
A40.9|Streptococcal sepsis, unspecified
A41.0|Sepsis due to Staphylococcus aureus
A41.5|Sepsis due to other Gram-negative organisms
A41.9|Sepsis, unspecified
A46|Erysipelas
A49.9|Bacterial infection, unspecified
A53.9|Syphilis, unspecified
A54.9|Gonococcal infection, unspecified
A59.0|Urogenital trichomoniasis
A60.0|Herpesviral infection of genitalia and urogenital tract
A63.0|Anogenital (venereal) warts
A75.3|Typhus fever due to Rickettsia tsutsugamushi
A82.9|Rabies, unspecified
A83.0|Japanese encephalitis
A86|Unspecified viral encephalitis
A87.9|Viral meningitis, unspecified
A90|Dengue fever [classical dengue]
A91|Dengue haemorrhagic fever
A92.0|Chikungunya virus disease
B00.9|Herpesviral infection, unspecified
B01.9|Varicella without complication
B02.9|Zoster without complication
B05.9|Measles without complication
B06.9|Rubella without complication
B08.4|Enteroviral vesicular stomatitis with exanthem
B15.9|Hepatitis A without hepatic coma
B16.9|Acute hepatitis B without delta-agent and without hepatic coma
B17.1|Acute hepatitis C
B18.1|Chronic viral hepatitis B without delta-agent
B18.2|Chronic viral hepatitis C
B19.9|Unspecified viral hepatitis without hepatic coma
B24|Unspecified human immunodeficiency virus [HIV] disease
B26.9|Mumps without complication
B27.9|Infectious mononucleosis, unspecified
B30.9|Viral conjunctivitis, unspecified
B34.9|Viral infection, unspecified
B35.4|Tinea corporis
B37.0|Candidal stomatitis
B37.3|Candidiasis of vulva and vagina
B49|Unspecified mycosis
B50.9|Plasmodium falciparum malaria, unspecified
B51.9|Plasmodium vivax malaria without complication
B54|Unspecified malaria
B58.9|Toxoplasmosis, unspecified
B65.2|Schistosomiasis due to Schistosoma japonicum
B76.9|Hookworm disease, unspecified
B77.9|Ascariasis, unspecified
B80|Enterobiasis
B82.9|Intestinal parasitism, unspecified
B85.0|Pediculosis due to Pediculus humanus capitis
B86|Scabies
C11.9|Malignant neoplasm: Nasopharynx, unspecified
C15.9|Malignant neoplasm: Oesophagus, unspecified
C16.9|Malignant neoplasm: Stomach, unspecified
C18.9|Malignant neoplasm: Colon, unspecified
C20|Malignant neoplasm of rectum
C22.0|Liver cell carcinoma
C25.9|Malignant neoplasm: Pancreas, unspecified
C32.9|Malignant neoplasm: Larynx, unspecified
C34.9|Malignant neoplasm: Bronchus or lung, unspecified
C43.9|Malignant melanoma of skin, unspecified
C50.9|Malignant neoplasm: Breast, unspecified
C53.9|Malignant neoplasm: Cervix uteri, unspecified
C54.1|Malignant neoplasm: Endometrium
C56|Malignant neoplasm of ovary
C61|Malignant neoplasm of prostate
C64|Malignant neoplasm of kidney, except renal pelvis
C67.9|Malignant neoplasm: Bladder, unspecified
C71.9|Malignant neoplasm: Brain, unspecified
C73|Malignant neoplasm of thyroid gland
C78.7|Secondary malignant neoplasm of liver
C79.5|Secondary malignant neoplasm of bone and bone marrow
C81.9|Hodgkin lymphoma, unspecified
C85.9|Non-Hodgkin lymphoma, unspecified
C90.0|Multiple myeloma
C91.0|Acute lymphoblastic leukaemia [ALL]
C92.0|Acute myeloblastic leukaemia [AML]
D06.9|Carcinoma in situ: Cervix, unspecified
D12.6|Benign neoplasm: Colon, unspecified
D17.9|Benign lipomatous neoplasm, unspecified
D18.0|Haemangioma, any site
D22.9|Melanocytic naevi, unspecified
D24|Benign neoplasm of breast
D25.9|Leiomyoma of uterus, unspecified
D27|Benign neoplasm of ovary
D35.2|Benign neoplasm: Pituitary gland
D50.9|Iron deficiency anaemia, unspecified
D56.9|Thalassaemia, unspecified
D57.1|Sickle-cell anaemia without crisis
D59.3|Haemolytic-uraemic syndrome
D61.9|Aplastic anaemia, unspecified
D62|Acute posthaemorrhagic anaemia
D64.9|Anaemia, unspecified
D65|Disseminated intravascular coagulation [defibrination syndrome]
D66|Hereditary factor VIII deficiency
D69.3|Idiopathic thrombocytopenic purpura
D69.6|Thrombocytopenia, unspecified
D70|Agranulocytosis
E03.9|Hypothyroidism, unspecified
E04.2|Nontoxic multinodular goitre
E04.9|Nontoxic goitre, unspecified
E05.0|Thyrotoxicosis with diffuse goitre
E05.9|Thyrotoxicosis, unspecified
E06.3|Autoimmune thyroiditis
E10.9|Insulin-dependent diabetes mellitus without complications
E11.2|Non-insulin-dependent diabetes mellitus with renal complications
E11.5|Non-insulin-dependent diabetes mellitus with peripheral circulatory complications
E11.9|Non-insulin-dependent diabetes mellitus without complications
E14.9|Unspecified diabetes mellitus without complications
E16.2|Hypoglycaemia, unspecified
E21.0|Primary hyperparathyroidism
E40|Kwashiorkor
E41|Nutritional marasmus
E43|Unspecified severe protein-energy malnutrition
E44.1|Mild protein-energy malnutrition
E46|Unspecified protein-energy malnutrition
E55.9|Vitamin D deficiency, unspecified
E66.9|Obesity, unspecified
E78.0|Pure hypercholesterolaemia
E78.5|Hyperlipidaemia, unspecified
E79.0|Hyperuricaemia without signs of inflammatory arthritis and tophaceous disease
E84.9|Cystic fibrosis, unspecified
E86|Volume depletion
E87.0|Hyperosmolality and hypernatraemia
E87.1|Hypo-osmolality and hyponatraemia
E87.2|Acidosis
E87.5|Hyperkalaemia
E87.6|Hypokalaemia
F03|Unspecified dementia
F05.9|Delirium, unspecified
F10.2|Mental and behavioural disorders due to use of alcohol: dependence syndrome
F20.9|Schizophrenia, unspecified
F31.9|Bipolar affective disorder, unspecified
F32.9|Depressive episode, unspecified
F41.1|Generalized anxiety disorder
F41.9|Anxiety disorder, unspecified
F84.0|Childhood autism
F90.0|Disturbance of activity and attention
F99|Mental disorder, not otherwise specified
G00.9|Bacterial meningitis, unspecified
G03.9|Meningitis, unspecified
G04.9|Encephalitis, myelitis and encephalomyelitis, unspecified
G06.0|Intracranial abscess and granuloma
G12.2|Motor neuron disease
G20|Parkinson's disease
G30.9|Alzheimer's disease, unspecified
G35|Multiple sclerosis
G40.9|Epilepsy, unspecified
G41.9|Status epilepticus, unspecified
G43.9|Migraine, unspecified
G44.2|Tension-type headache
G45.9|Transient cerebral ischaemic attack, unspecified
G47.3|Sleep apnoea
G50.0|Trigeminal neuralgia
G51.0|Bell's palsy
G56.0|Carpal tunnel syndrome
G61.0|Guillain-Barré syndrome
G62.9|Polyneuropathy, unspecified
G80.9|Cerebral palsy, unspecified
G81.9|Hemiplegia, unspecified
G91.9|Hydrocephalus, unspecified
G93.1|Anoxic brain damage, not elsewhere classified
H00.0|Hordeolum and other deep inflammation of eyelid
H10.9|Conjunctivitis, unspecified
H16.0|Corneal ulcer
H25.9|Senile cataract, unspecified
H26.9|Cataract, unspecified
H33.0|Retinal detachment with retinal break
H40.9|Glaucoma, unspecified
H52.1|Myopia
H60.9|Otitis externa, unspecified
H61.2|Impacted cerumen
H65.9|Nonsuppurative otitis media, unspecified
H66.9|Otitis media, unspecified
H72.9|Perforation of tympanic membrane, unspecified
H81.1|Benign paroxysmal vertigo
H91.9|Hearing loss, unspecified
H93.1|Tinnitus
I01.9|Acute rheumatic heart disease, unspecified
I05.0|Mitral stenosis
I09.9|Rheumatic heart disease, unspecified
I10|Essential (primary) hypertension
I11.0|Hypertensive heart disease with (congestive) heart failure
I11.9|Hypertensive heart disease without (congestive) heart failure
I12.0|Hypertensive renal disease with renal failure
I20.0|Unstable angina
I20.9|Angina pectoris, unspecified
I21.0|Acute transmural myocardial infarction of anterior wall
I21.9|Acute myocardial infarction, unspecified
I25.1|Atherosclerotic heart disease
I25.9|Chronic ischaemic heart disease, unspecified
I26.9|Pulmonary embolism without mention of acute cor pulmonale
I27.9|Pulmonary heart disease, unspecified
I31.3|Pericardial effusion (noninflammatory)
I33.0|Acute and subacute infective endocarditis
I34.0|Mitral (valve) insufficiency
I35.0|Aortic (valve) stenosis
I42.0|Dilated cardiomyopathy
I44.2|Atrioventricular block, complete
I46.9|Cardiac arrest, unspecified
I47.1|Supraventricular tachycardia
I48|Atrial fibrillation and flutter
I49.9|Cardiac arrhythmia, unspecified
I50.0|Congestive heart failure
I50.9|Heart failure, unspecified
I60.9|Subarachnoid haemorrhage, unspecified
I61.9|Intracerebral haemorrhage, unspecified
I63.9|Cerebral infarction, unspecified
I64|Stroke, not specified as haemorrhage or infarction
I67.2|Cerebral atherosclerosis
I69.4|Sequelae of stroke, not specified as haemorrhage or infarction
I70.2|Atherosclerosis of arteries of extremities
I71.4|Abdominal aortic aneurysm, without mention of rupture
I73.9|Peripheral vascular disease, unspecified
I74.3|Embolism and thrombosis of arteries of lower extremities
I80.2|Phlebitis and thrombophlebitis of other deep vessels of lower extremities
I83.9|Varicose veins of lower extremities without ulcer or inflammation
I84.9|Unspecified haemorrhoids without complication
I85.0|Oesophageal varices with bleeding
I88.9|Nonspecific lymphadenitis, unspecified
I95.9|Hypotension, unspecified
J00|Acute nasopharyngitis [common cold]
J01.9|Acute sinusitis, unspecified
J02.9|Acute pharyngitis, unspecified
J03.9|Acute tonsillitis, unspecified
J04.0|Acute laryngitis
J05.0|Acute obstructive laryngitis [croup]
J06.9|Acute upper respiratory infection, unspecified
J11.1|Influenza with other respiratory manifestations, virus not identified
J12.9|Viral pneumonia, unspecified
J13|Pneumonia due to Streptococcus pneumoniae
J14|Pneumonia due to Haemophilus influenzae
J15.9|Bacterial pneumonia, unspecified
J18.0|Bronchopneumonia, unspecified
J18.1|Lobar pneumonia, unspecified
J18.9|Pneumonia, unspecified
J20.9|Acute bronchitis, unspecified
J21.9|Acute bronchiolitis, unspecified
J30.4|Allergic rhinitis, unspecified
J32.9|Chronic sinusitis, unspecified
J33.0|Polyp of nasal cavity
J34.2|Deviated nasal septum
J35.0|Chronic tonsillitis
J35.3|Hypertrophy of tonsils with hypertrophy of adenoids
J36|Peritonsillar abscess
J39.0|Retropharyngeal and parapharyngeal abscess
J40|Bronchitis, not specified as acute or chronic
J42|Unspecified chronic bronchitis
J43.9|Emphysema, unspecified
J44.1|Chronic obstructive pulmonary disease with acute exacerbation, unspecified
J44.9|Chronic obstructive pulmonary disease, unspecified
J45.9|Asthma, unspecified
J46|Status asthmaticus
J47|Bronchiectasis
J69.0|Pneumonitis due to food and vomit
J80|Adult respiratory distress syndrome
J81|Pulmonary oedema
J85.1|Abscess of lung with pneumonia
J86.9|Pyothorax without fistula
J90|Pleural effusion, not elsewhere classified
J93.9|Pneumothorax, unspecified
J96.0|Acute respiratory failure
J98.1|Pulmonary collapse
K02.9|Dental caries, unspecified
K04.7|Periapical abscess without sinus
K05.1|Chronic gingivitis
K11.2|Sialoadenitis
K12.0|Recurrent oral aphthae
K21.9|Gastro-oesophageal reflux disease without oesophagitis
K22.2|Oesophageal obstruction
K25.9|Gastric ulcer: Unspecified as acute or chronic, without haemorrhage or perforation
K26.9|Duodenal ulcer: Unspecified as acute or chronic, without haemorrhage or perforation
K27.9|Peptic ulcer, site unspecified: Unspecified as acute or chronic, without haemorrhage or perforation
K29.0|Acute haemorrhagic gastritis
K29.7|Gastritis, unspecified
K30|Dyspepsia
K35.2|Acute appendicitis with generalized peritonitis
K35.3|Acute appendicitis with localized peritonitis
K35.8|Acute appendicitis, other and unspecified
K36|Other appendicitis
K37|Unspecified appendicitis
K40.9|Unilateral or unspecified inguinal hernia, without obstruction or gangrene
K42.9|Umbilical hernia without obstruction or gangrene
K43.9|Ventral hernia without obstruction or gangrene
K44.9|Diaphragmatic hernia without obstruction or gangrene
K46.9|Unspecified abdominal hernia without obstruction or gangrene
K50.9|Crohn's disease, unspecified
K51.9|Ulcerative colitis, unspecified
K52.9|Noninfective gastroenteritis and colitis, unspecified
K55.0|Acute vascular disorders of intestine
K56.6|Other and unspecified intestinal obstruction
K56.7|Ileus, unspecified
K57.3|Diverticular disease of large intestine without perforation or abscess
K58.9|Irritable bowel syndrome without diarrhoea
K59.0|Constipation
K59.1|Functional diarrhoea
K60.3|Anal fistula
K61.0|Anal abscess
K62.5|Haemorrhage of anus and rectum
K63.5|Polyp of colon
K65.0|Acute peritonitis
K66.0|Peritoneal adhesions
K70.3|Alcoholic cirrhosis of liver
K72.9|Hepatic failure, unspecified
K74.6|Other and unspecified cirrhosis of liver
K75.0|Abscess of liver
K76.0|Fatty (change of) liver, not elsewhere classified
K80.0|Calculus of gallbladder with acute cholecystitis
K80.2|Calculus of gallbladder without cholecystitis
K81.0|Acute cholecystitis
K81.1|Chronic cholecystitis
K83.0|Cholangitis
K85.9|Acute pancreatitis, unspecified
K86.1|Other chronic pancreatitis
K92.0|Haematemesis
K92.1|Melaena
K92.2|Gastrointestinal haemorrhage, unspecified
L01.0|Impetigo
L02.4|Cutaneous abscess, furuncle and carbuncle of limb
L02.9|Cutaneous abscess, furuncle and carbuncle, unspecified
L03.9|Cellulitis, unspecified
L05.9|Pilonidal cyst without abscess
L08.9|Local infection of skin and subcutaneous tissue, unspecified
L20.9|Atopic dermatitis, unspecified
L23.9|Allergic contact dermatitis, unspecified cause
L30.9|Dermatitis, unspecified
L40.0|Psoriasis vulgaris
L50.9|Urticaria, unspecified
L51.1|Bullous erythema multiforme
L60.0|Ingrowing nail
L70.0|Acne vulgaris
L72.0|Epidermal cyst
L97|Ulcer of lower limb, not elsewhere classified
M00.9|Pyogenic arthritis, unspecified
M06.9|Rheumatoid arthritis, unspecified
M10.9|Gout, unspecified
M13.9|Arthritis, unspecified
M16.9|Coxarthrosis, unspecified
M17.9|Gonarthrosis, unspecified
M19.9|Arthrosis, unspecified
M23.2|Derangement of meniscus due to old tear or injury
M32.9|Systemic lupus erythematosus, unspecified
M47.9|Spondylosis, unspecified
M51.2|Other specified intervertebral disc displacement
M54.2|Cervicalgia
M54.5|Low back pain
M65.4|Radial styloid tenosynovitis [de Quervain]
M72.0|Palmar fascial fibromatosis [Dupuytren]
M75.0|Adhesive capsulitis of shoulder
M79.1|Myalgia
M79.6|Pain in limb
M81.9|Osteoporosis, unspecified
M86.9|Osteomyelitis, unspecified
N10|Acute tubulo-interstitial nephritis
N11.9|Chronic tubulo-interstitial nephritis, unspecified
N13.3|Other and unspecified hydronephrosis
N17.9|Acute renal failure, unspecified
N-18.0|End-stage renal disease on haemodialysis
N18.5|Chronic kidney disease, stage 5
N18.9|Chronic kidney disease, unspecified
N19|Unspecified renal failure
N20.0|Calculus of kidney
N20.1|Calculus of ureter
N20.9|Urinary calculus, unspecified
N23|Unspecified renal colic
N28.1|Cyst of kidney, acquired
N30.0|Acute cystitis
N30.9|Cystitis, unspecified
N39.0|Urinary tract infection, site not specified
N40|Hyperplasia of prostate
N41.0|Acute prostatitis
N43.3|Hydrocele, unspecified
N45.9|Orchitis, epididymitis and epididymo-orchitis without abscess
N47|Redundant prepuce, phimosis and paraphimosis
N60.1|Diffuse cystic mastopathy
N61|Inflammatory disorders of breast
N63|Unspecified lump in breast
N70.9|Salpingitis and oophoritis, unspecified
N73.9|Female pelvic inflammatory disease, unspecified
N76.0|Acute vaginitis
N80.9|Endometriosis, unspecified
N83.2|Other and unspecified ovarian cysts
N84.0|Polyp of corpus uteri
N92.0|Excessive and frequent menstruation with regular cycle
N93.9|Abnormal uterine and vaginal bleeding, unspecified
N94.6|Dysmenorrhoea, unspecified
N97.9|Female infertility, unspecified
O00.9|Ectopic pregnancy, unspecified
O02.1|Missed abortion
O03.9|Spontaneous abortion: Complete or unspecified, without complication
O06.9|Unspecified abortion: Complete or unspecified, without complication
O13|Gestational [pregnancy-induced] hypertension
O14.1|Severe pre-eclampsia
O14.9|Pre-eclampsia, unspecified
O15.0|Eclampsia in pregnancy
O20.0|Threatened abortion
O21.0|Mild hyperemesis gravidarum
O23.4|Unspecified infection of urinary tract in pregnancy
O24.4|Diabetes mellitus arising in pregnancy
O32.1|Maternal care for breech presentation
O34.2|Maternal care due to uterine scar from previous surgery
O36.4|Maternal care for intrauterine death
O41.0|Oligohydramnios
O42.9|Premature rupture of membranes, unspecified
O44.1|Placenta praevia with haemorrhage
O45.9|Premature separation of placenta, unspecified
O47.9|False labour, unspecified
O48|Prolonged pregnancy
O60.0|Preterm labour without delivery
O62.2|Other uterine inertia
O63.9|Long labour, unspecified
O64.1|Obstructed labour due to breech presentation
O65.4|Obstructed labour due to fetopelvic disproportion, unspecified
O68.9|Labour and delivery complicated by fetal stress, unspecified
O69.1|Labour and delivery complicated by cord around neck, with compression
O70.0|First degree perineal laceration during delivery
O70.1|Second degree perineal laceration during delivery
O72.1|Other immediate postpartum haemorrhage
O73.0|Retained placenta without haemorrhage
O80|Single spontaneous delivery
O80.0|Spontaneous vertex delivery
O82.0|Delivery by elective caesarean section
O82.1|Delivery by emergency caesarean section
O82.9|Delivery by caesarean section, unspecified
O84.0|Multiple delivery, all spontaneous
O85|Puerperal sepsis
O86.0|Infection of obstetric surgical wound
O99.0|Anaemia complicating pregnancy, childbirth and the puerperium
P05.1|Small for gestational age
P07.1|Other low birth weight
P07.3|Other preterm infants
P21.9|Birth asphyxia, unspecified
P22.0|Respiratory distress syndrome of newborn
P22.1|Transient tachypnoea of newborn
P24.0|Neonatal aspiration of meconium
P36.9|Bacterial sepsis of newborn, unspecified
P39.1|Neonatal conjunctivitis and dacryocystitis
P59.0|Neonatal jaundice associated with preterm delivery
P59.9|Neonatal jaundice, unspecified
P70.4|Other neonatal hypoglycaemia
P92.9|Feeding problem of newborn, unspecified
Q21.0|Ventricular septal defect
Q21.1|Atrial septal defect
Q25.0|Patent ductus arteriosus
Q35.9|Cleft palate, unspecified
Q36.9|Cleft lip, unilateral
Q53.9|Undescended testicle, unspecified
Q54.9|Hypospadias, unspecified
Q90.9|Down syndrome, unspecified
R04.0|Epistaxis
R05|Cough
R06.0|Dyspnoea
R07.4|Chest pain, unspecified
R10.4|Other and unspecified abdominal pain
R11|Nausea and vomiting
R17|Unspecified jaundice
R18|Ascites
R31|Unspecified haematuria
R40.2|Coma, unspecified
R42|Dizziness and giddiness
R50.9|Fever, unspecified
R51|Headache
R53|Malaise and fatigue
R55|Syncope and collapse
R56.0|Febrile convulsions
R57.0|Cardiogenic shock
R57.1|Hypovolaemic shock
R63.4|Abnormal weight loss
R73.9|Hyperglycaemia, unspecified
S00.9|Superficial injury of head, part unspecified
S01.0|Open wound of scalp
S01.9|Open wound of head, part unspecified
S02.6|Fracture of mandible
S06.0|Concussion
S06.5|Traumatic subdural haemorrhage
S06.9|Intracranial injury, unspecified
S09.9|Unspecified injury of head
S22.3|Fracture of rib
S32.0|Fracture of lumbar vertebra
S42.0|Fracture of clavicle
S42.2|Fracture of upper end of humerus
S52.5|Fracture of lower end of radius
S52.6|Fracture of lower end of both ulna and radius
S62.6|Fracture of other finger
S72.0|Fracture of neck of femur
S72.3|Fracture of shaft of femur
S82.2|Fracture of shaft of tibia
S82.6|Fracture of lateral malleolus
S93.4|Sprain and strain of ankle
T14.9|Injury, unspecified
T15.0|Foreign body in cornea
T18.9|Foreign body in alimentary tract, part unspecified
T30.0|Burn of unspecified body region, unspecified degree
T39.0|Poisoning: Salicylates
T50.9|Poisoning: Other and unspecified drugs, medicaments and biological substances
T51.9|Toxic effect: Alcohol, unspecified
T60.0|Toxic effect: Organophosphate and carbamate insecticides
T63.0|Toxic effect: Snake venom
T78.3|Angioneurotic oedema
T78.4|Allergy, unspecified
T79.3|Post-traumatic wound infection, not elsewhere classified
T81.4|Infection following a procedure, not elsewhere classified
W54|Bitten or struck by dog
Z00.0|General medical examination
Z23.5|Need for immunization against tetanus alone
Z30.2|Sterilization
Z34.9|Supervision of normal pregnancy, unspecified
Z37.0|Single live birth
Z38.0|Singleton, born in hospital
Z39.0|Care and examination immediately after delivery
Z47.0|Follow-up care involving removal of fracture plate and other internal fixation device
Z48.0|Attention to surgical dressings and sutures
Z49.1|Extracorporeal dialysis
Z51.0|Radiotherapy session
Z51.1|Chemotherapy session for neoplasm
Z51.5|Palliative care
Z99.2|Dependence on renal dialysis
)ICD";

} // namespace

// Runs three independent fills, each behind its own emptiness check, so a table that already has
// rows does not keep the other two from being filled. Each inserter is created inside its block,
// after the check has passed. The ICD rows matter beyond this step: the build-file step copies
// Benevant.tbMedICD10 into the hospital's own ICD master, and entryDiagnoses takes the first codes
// of that table in code order, so adding a code that sorts early can change which diagnoses the
// entry steps get.
BENEVANT_DEMO_STEP(900, "ICD-10 codes, case-rate packages and admitting member types")
{
    db::Connection &c = ctx.conn;
    // Checked against the table and not against single codes: if another step stored even one
    // code, none of the lines of kIcd10 are added. A step that needs a particular code from the
    // list must therefore not store a few codes of its own before this one, or the rest of the
    // list will be absent.
    if (isEmpty(c, QStringLiteral("Benevant.tbMedICD10"))) {
        // The values handed to add below follow this column order, code first and then title. Both
        // are texts, so swapping them would not show up as a type mismatch; the titles would just
        // land in the code column.
        demo::Inserter icd(c, QStringLiteral("Benevant.tbMedICD10"),
                           {QStringLiteral("ICDCode"), QStringLiteral("Description")});
        // The table must be read as UTF-8 because it holds a title with an accented letter,
        // Guillain-Barré syndrome; read as Latin-1, that one letter would turn into two wrong
        // characters. The raw literal begins with a line break right after its opening bracket and
        // ends with one before the closing bracket, so a plain split would give an empty first and
        // an empty last part. SkipEmptyParts drops both, which otherwise would become a row with
        // an empty code and an empty title.
        const QStringList lines =
            QString::fromUtf8(kIcd10).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Rows are added in the order of the table, one for each line that is not empty. Nothing
        // here compares codes, so a code written on two lines would be handed to the inserter
        // twice; look for an existing line before adding one.
        for (const QString &line : lines) {
            // Finds the first bar, so the code may not contain one, while a title could. Every
            // line needs its bar: without one indexOf gives -1, left(-1) returns the whole line
            // and mid(0) does too, so the full text would be stored as both code and title instead
            // of being reported.
            const qsizetype bar = line.indexOf(QLatin1Char('|'));
            // For "A00.9|Cholera, unspecified" the bar is at 5: left(5) gives "A00.9" and mid(6)
            // gives "Cholera, unspecified", the + 1 stepping over the bar itself. A code without a
            // dot works alike, as in "A35|Other tetanus" with the bar at 3. Nothing is trimmed, so
            // a blank beside the bar would be stored as part of the code or the title. Commas,
            // brackets and colons in titles need no escaping because the bar is the only separator
            // within a line.
            icd.add({line.left(bar), line.mid(bar + 1)});
        }
    }

    // The packages come from the shared list demo::kPackages and not from a table in this file, so
    // a change to that list shows up here only when the master is still empty. As with the codes,
    // one package stored earlier keeps out the whole list.
    if (isEmpty(c, QStringLiteral("Benevant.tbmedpackage_New"))) {
        // Eleven columns, matched by position with the eleven values of the add below. Several
        // neighbours are plain numbers, such as the two percentages and the four flags at the end,
        // so a column moved here without moving its value would still look valid while meaning
        // something else.
        demo::Inserter packages(c, QStringLiteral("Benevant.tbmedpackage_New"),
                                {QStringLiteral("PackageID"), QStringLiteral("Code"),
                                 QStringLiteral("Package"), QStringLiteral("Amount"),
                                 QStringLiteral("PF"), QStringLiteral("HCIPercentage"),
                                 QStringLiteral("PFPercentage"), QStringLiteral("isacr"),
                                 QStringLiteral("isAllowSecondCR"), QStringLiteral("canMultiple"),
                                 QStringLiteral("Status")});
        // Inactive packages are not left out: they are stored as well and differ in their Status,
        // 0 instead of 1. Code that wants just the packages in use has to test that column and
        // cannot go by the presence of a row.
        for (const demo::DemoPackage &p : demo::kPackages) {
            // The other packages keep the ids they have in the list, since PackageID is taken from
            // p.id and not from a counter. The master therefore has no row 1 from this step, and
            // the packages after it are not renumbered, so an id means the same package in the
            // list and in the table.
            if (p.id == 1)
                continue; // "none" is no package of the master
            // The list gives amounts in whole pesos, while fromUnits expects the smallest units of
            // Money, so the amount is multiplied by Scale. The cast stands before the
            // multiplication so that the product is worked out in 64 bits; casting the finished
            // product would come too late if the narrower type had already overflowed.
            const db::Money amount = db::Money::fromUnits(qint64(p.amount) * db::Money::Scale);
            // The professional fee is three tenths of the amount, cut down to whole pesos. The
            // order of the operations matters: multiplying by 3 first keeps the value, whereas 3 /
            // 10 on its own is 0 in integer arithmetic. An amount of 32000 gives 96000 / 10 = 9600
            // pesos. An amount of 4505 gives 13515 / 10 = 1351, the half peso being dropped
            // because Scale is applied after the division. Scaling before dividing would keep the
            // fraction and so change the stored fees.
            const db::Money pf = db::Money::fromUnits(qint64(p.amount) * 3 / 10 * db::Money::Scale);
            // The 70 and 30 are the hospital's and the doctors' percentages, the same for every
            // package, and the 30 has to stay in step with the 3 / 10 used for the fee above;
            // changing one alone would leave a row whose PF does not match its PFPercentage. The
            // two flags that follow isacr are fixed too: a second case rate is allowed, multiples
            // are not. Only isacr and Status vary by package, the booleans being written out as 1
            // or 0. Amount and fee travel as Money inside a QVariant, so they are not turned into
            // floating point on the way.
            packages.add({p.id, QString::fromLatin1(p.code), QString::fromLatin1(p.name),
                          QVariant::fromValue(amount), QVariant::fromValue(pf), 70, 30,
                          p.caseRate ? 1 : 0, 1, 0, p.active ? 1 : 0});
        }
    }

    // The third fill, again decided on its own table alone. It depends on neither the codes nor
    // the packages, so its place in the step is free.
    if (isEmpty(c, QStringLiteral("Benevant.tbAdmVLDATable"))) {
        // Sequence is a column of its own because the codes do not sort into the wanted order: by
        // code, NG would come before NS, while the list below puts NS first. A reader that wants
        // the order of the list has to sort by Sequence.
        demo::Inserter types(c, QStringLiteral("Benevant.tbAdmVLDATable"),
                             {QStringLiteral("VLDACode"), QStringLiteral("VLDADescription"),
                              QStringLiteral("Sequence")});
        // clang-format off
        const std::pair<const char *, const char *> rows[] = {
            {"NS", "Employed - Private"}, {"NG", "Employed - Government"}, {"NO", "Overseas Worker"},
            {"NV", "Individually Paying"}, {"NI", "Indigent"},           {"NL", "Lifetime Member"},
            {"NP", "Pensioner"}};
        // clang-format on
        int sequence = 0;
        // The number comes from the position in the list, and the increment happens before the
        // value is used, so numbering starts at 1: NS gets 1, NG gets 2 and NP, the last of the
        // seven, gets 7. Putting a new type in the middle moves up the numbers of those after it,
        // whereas adding it at the end leaves the present ones alone. The codes and descriptions
        // are plain ASCII, so fromLatin1 is enough here, unlike for the ICD titles.
        for (const auto &[code, description] : rows)
            types.add({QString::fromLatin1(code), QString::fromLatin1(description), ++sequence});
    }
}
